/*
 * Shows a fixed help text about the upgrade in a modal dialog. The text sits in a read-only box
 * above a row with one close button. helpText supplies the text, and the constructor builds the
 * layout and ends the dialog with accept when the button is pressed.
 */
#include "maintenance/previous_version/ui/upgrade_help_window.h"

#include "uicore/window_parts.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tervona {

// Static Turkish text that says what is imported, which folder and head office code to give, that
// the import is all or nothing, and to back up the old data first.
QString UpgradeHelpWindow::helpText()
{
    return QStringLiteral(
        "Sendika Upgrade\n\n"
        "Bu bölümle Sendika programının önceki iki ana sürümünde tutulan bilgiler (üyeler, şubeler, kurumlar, "
        "işyerleri, işyeri tipleri ve ünvanlar) Tervona veritabanına aktarılarak programınız yükseltilebilir.\n\n"
        "Veritabanı yolu kutusuna eski kurulumun veri klasörünün yolunu yazınız ya da klasörü seçiniz. Bu klasör "
        "SUBE.DB dosyasını tutan klasördür.\n\n"
        "Bilgiler, eski programda merkez olarak oluşturulan şube kaydından alınır. Bu nedenle Merkez Şube "
        "kaydının şube kodunu yazmanız gerekir (örneğin GenelMrk). Merkeze ait tablolar veri klasöründe bu kodla "
        "adlandırılmış alt klasörde bulunur.\n\n"
        "Aktarım tek bir işlem olarak yapılır: bir kayıt aktarılamazsa hiçbir kayıt aktarılmaz ve hangi tablonun "
        "hangi kaydında durulduğu bildirilir.\n\n"
        "Aktarıma başlamadan önce eski veritabanınızın yedeğini mutlaka alınız.\n\n"
        "Daha fazla yardım için müşteri hizmetlerimize başvurabilirsiniz.");
}

UpgradeHelpWindow::UpgradeHelpWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TUpgradeYardimF"));
    setWindowTitle(ProgramWindowCaption());
    setModal(true);
    resize(520, 400);
    auto* column = new QVBoxLayout(this);
    auto* text = new QPlainTextEdit(helpText(), this);
    text->setObjectName(QStringLiteral("YardimMemo"));
    text->setReadOnly(true);
    // With no horizontal scroll bar, long lines are wrapped to the box's width.
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A stretch of 1 lets the text box take all extra height when the dialog grows.
    column->addWidget(text, 1);
    auto* line = new QHBoxLayout;
    // The stretch pushes the close button to the right edge.
    line->addStretch(1);
    auto* close = new QPushButton(QStringLiteral("Kapat"), this);
    close->setObjectName(QStringLiteral("KapatBtn"));
    // As the default button, it closes the dialog when Enter is pressed.
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    line->addWidget(close);
    column->addLayout(line);
}

} // namespace tervona
