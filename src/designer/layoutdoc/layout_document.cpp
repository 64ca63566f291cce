/*
 * Switches a band on or off and gives each band its Turkish caption.
 */
#include "layout_document.h"

namespace tervona::layoutdoc {

void LayoutDocument::setBandPresent(Band b, bool present, qint32 h)
{
    page.bandPresent[size_t(b)] = present;
    // An absent band always gets height 1 whatever h is, so the flag and the height change
    // together.
    band(b).height = present ? h : 1;
}

QString bandCaption(Band band)
{
    switch (band) {
    case Band::PageHeader: return QStringLiteral("Sayfa Başı");
    case Band::Title: return QStringLiteral("Başlık");
    case Band::ColumnHeader: return QStringLiteral("Detay Basligi");
    case Band::Detail: return QStringLiteral("Detaylar");
    case Band::SubDetail: return QStringLiteral("Alt Detay");
    case Band::Summary: return QStringLiteral("Detay Özeti");
    case Band::PageFooter: return QStringLiteral("Sayfa Altı");
    }
    // Reached only for a value outside the enum, which gets an empty caption.
    return {};
}

} // namespace tervona::layoutdoc
