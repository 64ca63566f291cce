// The three pages of the branch card.
#include "reference/ui/branch_card.h"

#include "dataui/field_binder.h"
#include "uicore/window_parts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

namespace tervona {

namespace {

// Rows of caption and field, every field named after its column; Enter
// moves on to the next one.
class PageRows {
public:
    PageRows(QWidget* page, FieldBinder& binder) : page_(page), binder_(binder), grid_(new QGridLayout(page))
    {
        // Only the field column grows with the page.
        grid_->setColumnStretch(1, 1);
    }

    // Binds a line edit to the field with the given case rule and length, then adds it as the next
    // row.
    QLineEdit* line(const QString& caption, const QString& field, TextCase textCase, int maxLength = 0)
    {
        auto* edit = new QLineEdit(page_);
        binder_.bind(edit, field, textCase, maxLength);
        add(caption, field, edit);
        return edit;
    }
    QLineEdit* date(const QString& caption, const QString& field)
    {
        auto* edit = new QLineEdit(page_);
        binder_.bindDate(edit, field);
        // Wide enough for a date of the form 00.00.00000 plus 16 pixels.
        edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 16);
        add(caption, field, edit);
        return edit;
    }
    QPlainTextEdit* note(const QString& caption, const QString& field, int maxLength)
    {
        auto* edit = new QPlainTextEdit(page_);
        // Tab leaves the note instead of typing a tab character, keeping Tab navigation through
        // the rows.
        edit->setTabChangesFocus(true);
        // Three text lines tall plus 12 pixels.
        edit->setFixedHeight(edit->fontMetrics().lineSpacing() * 3 + 12);
        binder_.bind(edit, field, TextCase::AsTyped, maxLength);
        // The caption sits at the top of the taller field.
        add(caption, field, edit)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return edit;
    }
    // Stretching the row after the last keeps all rows packed at the top of the page.
    void finish() { grid_->setRowStretch(row_, 1); }
    QGridLayout* grid() const { return grid_; }
    int row() const { return row_; }
    // Advances past a row filled directly through grid() and row().
    void skip() { ++row_; }

private:
    QLabel* add(const QString& caption, const QString& field, QWidget* edit)
    {
        // The field name doubles as the widget's object name.
        edit->setObjectName(field);
        EnterMovesFocus(edit);
        QLabel* label = MakePlainLabel(caption, page_);
        // The label is the field's buddy, so a label shortcut focuses the field.
        label->setBuddy(edit);
        grid_->addWidget(label, row_, 0);
        grid_->addWidget(edit, row_, 1);
        ++row_;
        return label;
    }

    QWidget* page_;
    FieldBinder& binder_;
    QGridLayout* grid_;
    int row_ = 0;
};

} // namespace

QWidget* BranchCard::makeGeneralPage()
{
    // Created without a parent; addTab in the constructor takes ownership.
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("SubeGenelPage"));
    PageRows rows(page, *binder_);
    // The code names the branch's counter in the database: i gives I here.
    code_ = rows.line(QStringLiteral("Şube Kodu"), QStringLiteral("SUBEKODU"), TextCase::PlainUpper);
    MakeNarrow(code_, 12);
    rows.line(QStringLiteral("Şube Kısa Adı"), QStringLiteral("SUBEADI"), TextCase::AsTyped);
    // Özel Kod takes at most five characters.
    MakeNarrow(rows.line(QStringLiteral("Özel Kod"), QStringLiteral("SUBEOZELKODU"), TextCase::TurkishUpper, 5), 7);
    rows.line(QStringLiteral("Şube Uzun Adı"), QStringLiteral("SUBEUZUNADI"), TextCase::TurkishUpper);
    rows.date(QStringLiteral("Kuruluş Tarihi"), QStringLiteral("KURULUSTARIHI"));
    // Each caption gives its field in upper case: Telefon1 binds TELEFON1 and Fax binds FAX.
    for (const char* phone : {"Telefon1", "Telefon2", "Fax"}) {
        const QString caption = QString::fromUtf8(phone);
        MakeNarrow(rows.line(caption, caption.toUpper(), TextCase::TurkishUpper), 15);
    }
    rows.note(QStringLiteral("Adres"), QStringLiteral("ADRES"), 200);
    rows.note(QStringLiteral("Not"), QStringLiteral("ACIKLAMA"), 200);
    rows.finish();
    return page;
}

QWidget* BranchCard::makeSpecialPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("SubeOzelPage"));
    PageRows rows(page, *binder_);
    // Three account rows bound to HESAPNO1, HESAPNO2 and HESAPNO3.
    for (int i = 1; i <= 3; ++i)
        rows.line(QStringLiteral("Banka Hesabı %1").arg(i), QStringLiteral("HESAPNO%1").arg(i), TextCase::TurkishUpper);
    // Addresses are forced to lower case.
    rows.line(QStringLiteral("E-Mail"), QStringLiteral("EMAIL"), TextCase::Lower);
    rows.line(QStringLiteral("Web Adresi"), QStringLiteral("WEB"), TextCase::Lower);
    rows.finish();
    return page;
}

QWidget* BranchCard::makeMemberNumberPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("SubeUyeNoPage"));
    PageRows rows(page, *binder_);
    auto* allowed = new QCheckBox(QStringLiteral("Üye no Verebilsin"), page);
    allowed->setObjectName(QStringLiteral("UYENOYETKI"));
    // Checked stores 1 in UYENOYETKI, unchecked stores 0.
    binder_->bind(allowed, QStringLiteral("UYENOYETKI"), QStringLiteral("1"), QStringLiteral("0"));
    EnterMovesFocus(allowed);
    // The check box spans both columns of its row, so rows.skip() must move past it by hand.
    rows.grid()->addWidget(allowed, rows.row(), 0, 1, 2);
    rows.skip();

    counter_ = new QLineEdit(page);
    counter_->setObjectName(QStringLiteral("SonSubeUyeNo"));
    // The counter is only shown; it changes through the button, which calls changeCounter.
    MakeShownOnly(counter_);
    MakeNarrow(counter_, 12);
    counter_->setAlignment(Qt::AlignRight);
    counterButton_ = new QToolButton(page);
    counterButton_->setObjectName(QStringLiteral("SubeUyeNoDegistirBtn"));
    counterButton_->setText(QStringLiteral("..."));
    counterButton_->setToolTip(QStringLiteral("Şube Üye Numarasını değiştir"));
    connect(counterButton_, &QToolButton::clicked, this, &BranchCard::changeCounter);
    auto* line = new QHBoxLayout;
    line->addWidget(counter_);
    line->addWidget(counterButton_);
    line->addStretch();
    QLabel* label = MakePlainLabel(QStringLiteral("En Son Verilen Şube Üye No"), page);
    label->setBuddy(counter_);
    rows.grid()->addWidget(label, rows.row(), 0);
    // Counter and button share the field column through a nested layout.
    rows.grid()->addLayout(line, rows.row(), 1);
    rows.skip();
    rows.finish();
    return page;
}

} // namespace tervona
