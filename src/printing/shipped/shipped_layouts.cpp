/*
 * Builds the four shipped report layouts in code and returns them with their file names. The three
 * A4 landscape lists share listLayout, which varies only the table, title and columns; the member
 * card is built separately. Each builder fills a LayoutDocument's page, bands and items in order,
 * and a Counter local to each document numbers the data fields so that every data-field caption in
 * it is distinct. Data fields name a table and an entry: entries bound to "Özel Değerler" resolve
 * to the empty program table, and the rest resolve to the list window's query or the member data
 * set.
 */
#include "shipped_layouts.h"

namespace tervona {

namespace ld = layoutdoc;
using ld::Band;

namespace {

// Stored in the 0x00BBGGRR form that storedColour reads; it fills the column-heading band.
constexpr quint32 kHeadingGrey = 0x00E8E8E8;
// Table for the report's own values such as date, page and row number; resolveProgramTable maps
// this name to ResolvedTable::Empty.
const QString kSpecial = QStringLiteral("Özel Değerler");

// Starts at 1 and is advanced by dataField, so a document's first data field gets the suffix _1
// and the next gets _2.
struct Counter {
    int next = 1;
};

// Builds a fixed caption in a band; with the defaults the item is 17 high, size 9, plain and
// left-aligned.
ld::LayoutItem fixedText(Band band, const QString& caption, int left, int top, int width, int height = 17,
                         int size = 9, quint8 style = 0, quint8 alignment = ld::kAlignLeft)
{
    ld::LayoutItem i;
    i.placement = ld::placementOf(band);
    i.kind = ld::kFixedText;
    i.caption = caption;
    i.left = left;
    i.top = top;
    i.width = width;
    i.height = height;
    i.fontSize = size;
    i.fontStyle = style;
    i.alignment = alignment;
    return i;
}

ld::LayoutItem dataField(Band band, const QString& table, const QString& entry, Counter& n, int left, int top,
                         int width, int height = 17, int size = 9, quint8 style = 0,
                         quint8 alignment = ld::kAlignLeft)
{
    // The caption is the entry plus the running number: with n.next at 3, "UYENO-Üye No" becomes
    // "UYENO-Üye No_3", and the post-increment gives the next field _4.
    ld::LayoutItem i = fixedText(band, entry + QStringLiteral("_%1").arg(n.next++), left, top, width, height, size,
                                 style, alignment);
    // The kind is switched after fixedText, so position, font and alignment are set exactly as for
    // fixed texts.
    i.kind = ld::kDataField;
    i.table = table;
    i.field = entry;
    return i;
}

struct ListColumn {
    QString heading;
    // An entry starting with SIRA_NO is bound to "Özel Değerler" instead of the list's table.
    QString entry;   // in the list's table, or a special value
    int width;
    quint8 alignment = ld::kAlignLeft;
};

// A list on A4 landscape: title and report date in the page header, the
// column headings on every page, one row per record, the count at the end
// and the page number at the foot of each page.
ld::LayoutDocument listLayout(const QString& table, const QString& title, const std::vector<ListColumn>& columns)
{
    ld::LayoutDocument d;
    // The page table is the one whose rows are iterated. For lists this is a list window's
    // registered query, which can be printed only while that window is open.
    d.page.table = table;
    d.page.width = 1123;
    d.page.height = 794;
    d.page.landscape = true;
    // The third argument is the band's height; the header items end at 52, inside 58.
    d.setBandPresent(Band::PageHeader, true, 58);
    d.setBandPresent(Band::ColumnHeader, true, 24);
    d.setBandPresent(Band::Detail, true, 19);
    d.setBandPresent(Band::Summary, true, 30);
    d.setBandPresent(Band::PageFooter, true, 28);
    // The heading band gets two framed sides and a grey fill. Detail rows get a bottom line in a
    // lighter colour, and the footer gets a top line.
    d.band(Band::ColumnHeader).frame = {false, false, true, true};
    d.band(Band::ColumnHeader).backgroundColour = kHeadingGrey;
    d.band(Band::Detail).frame.bottom = true;
    d.band(Band::Detail).lineColour = 0x00C0C0C0;
    d.band(Band::PageFooter).frame.top = true;

    // Width between the margins; the title is centred across it, and the date and page number are
    // placed flush with its right end.
    const int bodyWidth = d.page.width - d.page.leftMargin - d.page.rightMargin;
    Counter n;
    auto& items = d.items;
    // The organisation name comes from "Genel Bilgiler", which resolveProgramTable maps to the
    // settings query Ayar_Q, not from the list.
    items.push_back(dataField(Band::PageHeader, QStringLiteral("Genel Bilgiler"),
                              QStringLiteral("SENDIKAADI-Sendkika Adı"), n, 0, 2, 700, 18, 10, ld::kBold));
    items.push_back(fixedText(Band::PageHeader, title, 0, 26, bodyWidth, 26, 14, ld::kBold, ld::kAlignCentre));
    // The label ends at bodyWidth - 100, leaving 4 pixels before the date field at bodyWidth - 96,
    // which ends flush with the right margin.
    items.push_back(fixedText(Band::PageHeader, QStringLiteral("Rapor Tarihi :"), bodyWidth - 190, 2, 90, 17, 8,
                              0, ld::kAlignRight));
    items.push_back(dataField(Band::PageHeader, kSpecial, QStringLiteral("RAPOR_TARIHI-Rapor Tarihi"), n,
                              bodyWidth - 96, 2, 96, 17, 8));

    // left accumulates column widths; the widths of each of the three shipped lists add up to
    // 1047.
    int left = 0;
    for (const ListColumn& c : columns) {
        // a few pixels between neighbouring columns
        items.push_back(fixedText(Band::ColumnHeader, c.heading, left + 4, 4, c.width - 8, 17, 8, ld::kBold,
                                  c.alignment));
        // Row numbers are not a field of the list's table, so SIRA_NO entries are bound to the
        // special table.
        const bool special = c.entry.startsWith(QLatin1String("SIRA_NO"));
        // The heading and the field share the same x and width. For the member list's second
        // column, left 44 gives x 48 and width 56, leaving 8 pixels to each neighbour.
        items.push_back(dataField(Band::Detail, special ? kSpecial : table, c.entry, n, left + 4, 1, c.width - 8, 17,
                                  8, 0, c.alignment));
        left += c.width;
    }

    // The Summary band prints once at the end, with the label at 0..160 and the count field just
    // after it at 162.
    items.push_back(fixedText(Band::Summary, QStringLiteral("Listelenen Kayıt Adedi :"), 0, 8, 160, 17, 9, ld::kBold));
    items.push_back(dataField(Band::Summary, kSpecial, QStringLiteral("LISTE_ADEDI-Listelenen Kayıt Adedi"), n, 162,
                              8, 80, 17, 9, ld::kBold));
    items.push_back(fixedText(Band::PageFooter, QStringLiteral("Sayfa :"), bodyWidth - 110, 6, 60, 17, 8, 0,
                              ld::kAlignRight));
    // The page number sits flush right: the label ends at bodyWidth - 50, and the field spans
    // bodyWidth - 48 to bodyWidth.
    items.push_back(dataField(Band::PageFooter, kSpecial, QStringLiteral("SAYFA_NO-Sayfa No"), n, bodyWidth - 48, 6,
                              48, 17, 8));
    // Report time goes on the left of the same footer row.
    items.push_back(dataField(Band::PageFooter, kSpecial, QStringLiteral("RAPOR_SAATI-Rapor Saati"), n, 0, 6, 80, 17,
                              8));
    return d;
}

ld::LayoutDocument memberList()
{
    const QString t = QStringLiteral("Üye Listesi");
    // The table name must equal report_tables::kUyeListesi, or the member list window's
    // registration is not found.
    return listLayout(t, QStringLiteral("ÜYE LİSTESİ"),
                      {{QStringLiteral("Sıra"), QStringLiteral("SIRA_NO-Sıra No"), 44, ld::kAlignRight},
                       {QStringLiteral("Üye No"), QStringLiteral("UYENO-Üye No"), 64, ld::kAlignRight},
                       {QStringLiteral("Şube Adı"), QStringLiteral("SUBEADI-Şube Adı"), 120},
                       {QStringLiteral("T.C. Kimlik No"), QStringLiteral("TCKIMLIKNO-TcKimlik No"), 96},
                       {QStringLiteral("Adı"), QStringLiteral("ADI-Adı"), 110},
                       {QStringLiteral("Soyadı"), QStringLiteral("SOYADI-Soyadı"), 110},
                       {QStringLiteral("İşyeri Adı"), QStringLiteral("ISYERIADI-İşyeri Adı"), 200},
                       {QStringLiteral("Ünvanı"), QStringLiteral("UNVANI-Ünvanı"), 120},
                       {QStringLiteral("Cep Telefonu"), QStringLiteral("CEPTEL-Cep Telefonu"), 100},
                       {QStringLiteral("Üye Oluş T."), QStringLiteral("UYEOLUSTARIHI-Üye Oluş Tarihi"), 83}});
}

ld::LayoutDocument transferList()
{
    const QString t = QStringLiteral("Tayin Bilgileri");
    // The table name must equal report_tables::kTayinBilgileri to resolve to the transfer window's
    // query.
    return listLayout(t, QStringLiteral("TAYİN LİSTESİ"),
                      {{QStringLiteral("Sıra"), QStringLiteral("SIRA_NO-Sıra No"), 44, ld::kAlignRight},
                       {QStringLiteral("Üye No"), QStringLiteral("UYENO-Üye No"), 64, ld::kAlignRight},
                       {QStringLiteral("Adı"), QStringLiteral("ADI-Adı"), 110},
                       {QStringLiteral("Soyadı"), QStringLiteral("SOYADI-Soyadı"), 110},
                       {QStringLiteral("Tayinden Önceki Şube"), QStringLiteral("TAYINYERI-Tayinden Önceki Şube Adı"), 160},
                       {QStringLiteral("Tayin Olduğu Şube"), QStringLiteral("SUBEADI-Tayin Oluduğu Şube Adı"), 160},
                       {QStringLiteral("Şube Üye No"), QStringLiteral("SUBEUYENO-Şube Üye No"), 90},
                       {QStringLiteral("Tayin Tarihi"), QStringLiteral("NAKILTARIHI-Tayin Tarihi"), 86},
                       {QStringLiteral("İşyeri Adı"), QStringLiteral("ISYERIADI-İşyeri Adı"), 223}});
}

ld::LayoutDocument changeList()
{
    const QString t = QStringLiteral("Kabul Tarihi ve Karar Sayisi Degisiklik Bilgileri");
    // The long table name is spelled without Turkish letters, exactly as
    // report_tables::kDegisiklikBilgileri; any other spelling resolves as Unknown.
    return listLayout(t, QStringLiteral("YÖN. KUR. KABUL TARİHİ VE KARAR SAYISI DEĞİŞİKLİK LİSTESİ"),
                      {{QStringLiteral("Sıra"), QStringLiteral("SIRA_NO-Sıra No"), 44, ld::kAlignRight},
                       {QStringLiteral("Üye No"), QStringLiteral("UYENO-Üye No"), 64, ld::kAlignRight},
                       {QStringLiteral("Şube Adı"), QStringLiteral("SUBEADI-Şube Adı"), 120},
                       {QStringLiteral("Adı"), QStringLiteral("ADI-Adı"), 100},
                       {QStringLiteral("Soyadı"), QStringLiteral("SOYADI-Soyadı"), 100},
                       {QStringLiteral("Değişiklik T."), QStringLiteral("TARIHI-Değiştirilme Tarihi"), 86},
                       {QStringLiteral("Kabul Tarihi"), QStringLiteral("KABULTARIHI-Kabul Tarihi"), 86},
                       {QStringLiteral("Karar Sayısı"), QStringLiteral("KARARSAYISI-Karar Sayısı"), 80, ld::kAlignRight},
                       {QStringLiteral("Açıklama"), QStringLiteral("ACIKLAMA-Açıklama"), 367}});
}

// The member card: the member's data in labelled, framed rows on an A4
// portrait page.
ld::LayoutDocument memberCard()
{
    const QString t = QStringLiteral("Üye Kartı");
    ld::LayoutDocument d;
    // "Üye Kartı" resolves to Uye_Ds through resolveProgramTable, so no window has to be open for
    // the card to print.
    d.page.table = t;
    // No page size is set here, so the card keeps the document's page values. The 84-high title
    // band holds the name at 6..28 and the heading at 40..70.
    d.setBandPresent(Band::Title, true, 84);
    d.setBandPresent(Band::Detail, true, 560);
    d.setBandPresent(Band::PageFooter, true, 28);
    d.band(Band::Title).frame.bottom = true;
    d.band(Band::Title).lineWidth = 2;
    d.band(Band::PageFooter).frame.top = true;

    const int bodyWidth = d.page.width - d.page.leftMargin - d.page.rightMargin;
    Counter n;
    auto& items = d.items;
    items.push_back(dataField(Band::Title, QStringLiteral("Genel Bilgiler"), QStringLiteral("SENDIKAADI-Sendkika Adı"),
                              n, 0, 6, bodyWidth, 22, 12, ld::kBold, ld::kAlignCentre));
    items.push_back(fixedText(Band::Title, QStringLiteral("ÜYE KARTI"), 0, 40, bodyWidth, 30, 18, ld::kBold,
                              ld::kAlignCentre));

    // Label and entry texts are UTF-8 literals, converted with QString::fromUtf8 when the items
    // are made.
    struct Row {
        const char* label;
        const char* entry;
    };
    const Row left[] = {
        {"Üye No", "UYENO-Üye No"},
        {"Şube Üye No", "SUBEUYENO-Şube Üye No"},
        {"Şube Adı", "SUBEADI-Şube Adı"},
        {"T.C. Kimlik No", "TCKIMLIKNO-TcKimlik No"},
        {"Adı", "ADI-Adı"},
        {"Soyadı", "SOYADI-Soyadı"},
        {"Baba Adı", "BABAADI-Baba Adı"},
        {"Ana Adı", "ANAADI-Ana Adı"},
        {"Doğum Yeri", "DOGUMYER-Doğum Yeri"},
        {"Doğum Tarihi", "DOGUMTARIHI-Doğum Tarihi"},
        {"Cinsiyeti", "CINSIYET-Cinsiyeti"},
        {"Kan Grubu", "KANGRUBU-Kan Grubu"},
    };
    const Row right[] = {
        {"Kurum Adı", "KURUMADI-Kurum Adı"},
        {"İşyeri Adı", "ISYERIADI-İşyeri Adı"},
        {"İşyeri Tipi", "ISYERITIPI-İşyeri Tipi"},
        {"Ünvanı", "UNVANI-Ünvanı"},
        {"Öğrenim Durumu", "OGRENIMDURUMU-Öğr Durumu"},
        {"Üye Oluş Tarihi", "UYEOLUSTARIHI-Üye Oluş Tarihi"},
        {"Karar Sayısı", "KARARSAYISI-Karar Sayısı"},
        {"Üye Durumu", "UYEDURUMU-Üye Durumu"},
        {"Cep Telefonu", "CEPTEL-Cep Telefonu"},
        {"İş Telefonu", "ISTEL-İş Tel."},
        {"Ev Telefonu", "EVTEL-Ev Telefonu"},
        {"E-posta", "EMAIL-Email"},
    };
    const int half = bodyWidth / 2;
    const int rowHeight = 26;
    // Each row has a bold label 120 wide at x and a value field at x + 124 that is half - 136
    // wide, with a bottom line. Rows step 26 from y 12, so row 11 is at 298. The left value ends
    // at half - 12, and the right column starts at half + 6.
    auto addRows = [&](const Row* rows, int count, int x) {
        for (int r = 0; r < count; ++r) {
            const int y = 12 + r * rowHeight;
            ld::LayoutItem label = fixedText(Band::Detail, QString::fromUtf8(rows[r].label), x, y, 120, 20, 9, ld::kBold);
            items.push_back(label);
            ld::LayoutItem value = dataField(Band::Detail, t, QString::fromUtf8(rows[r].entry), n, x + 124, y,
                                             half - 136, 20, 10);
            value.frame.bottom = true;
            value.lineColour = 0x00808080;
            items.push_back(value);
        }
    };
    // Both arrays hold 12 rows, the count the addressTop computation below uses.
    addRows(left, int(std::size(left)), 0);
    addRows(right, int(std::size(right)), half + 6);

    // 12 + 12 * 26 = 324 is where a thirteenth row would start; adding 16 gives 340, which is 22
    // pixels below the last value's bottom at 318.
    const int addressTop = 12 + 12 * rowHeight + 16;
    items.push_back(fixedText(Band::Detail, QStringLiteral("Ev Adresi"), 0, addressTop, 120, 20, 9, ld::kBold));
    ld::LayoutItem address = dataField(Band::Detail, t, QStringLiteral("EVADRESI-Ev Adresi"), n, 124, addressTop,
                                       bodyWidth - 124, 40, 10);
    // Word-wrapped in a 40-high box framed on all sides, spanning 340..380.
    address.wordWrap = true;
    address.frame = {true, true, true, true};
    address.lineColour = 0x00808080;
    items.push_back(address);
    // The notes start 52 below the address, at 392, which leaves 12 pixels after the address box;
    // the 60-high box ends at 452.
    items.push_back(fixedText(Band::Detail, QStringLiteral("Notlar"), 0, addressTop + 52, 120, 20, 9, ld::kBold));
    ld::LayoutItem notes = dataField(Band::Detail, t, QStringLiteral("NOTLAR-Notlar"), n, 124, addressTop + 52,
                                     bodyWidth - 124, 60, 10);
    notes.wordWrap = true;
    notes.frame = {true, true, true, true};
    notes.lineColour = 0x00808080;
    items.push_back(notes);

    // Signature captions sit at 480, each 200 wide: one starts 40 from the left, the other ends 40
    // before the body's right edge. All Detail content ends at 497, inside the band's 560.
    items.push_back(fixedText(Band::Detail, QStringLiteral("Üyenin İmzası"), 40, addressTop + 140, 200, 17, 9,
                              ld::kBold, ld::kAlignCentre));
    items.push_back(fixedText(Band::Detail, QStringLiteral("Şube Yetkilisi"), bodyWidth - 240, addressTop + 140, 200,
                              17, 9, ld::kBold, ld::kAlignCentre));

    // The card's footer carries only the report date.
    items.push_back(fixedText(Band::PageFooter, QStringLiteral("Rapor Tarihi :"), 0, 6, 90, 17, 8));
    items.push_back(dataField(Band::PageFooter, kSpecial, QStringLiteral("RAPOR_TARIHI-Rapor Tarihi"), n, 92, 6, 90, 17,
                              8));
    return d;
}

} // namespace

std::vector<ShippedLayout> ShippedLayouts()
{
    // File names are used as given when writing into the target folder, including the case of each
    // extension.
    return {
        {QStringLiteral("UYELER.RAP"), memberList()},
        {QStringLiteral("UYEKART.RAP"), memberCard()},
        {QStringLiteral("NAKILLISTESI.rap"), transferList()},
        {QStringLiteral("DEGISIKLIKLISTESI.rap"), changeList()},
    };
}

} // namespace tervona
