/*
 * Builds a read-only window that shows the installation notes file as code page 1254 text, with a
 * button that opens the help index and a close button.
 */
#include "shell/login/login_help_dialog.h"

#include "common/cp1254.h"
#include "common/folders.h"
#include "shell/help/help_opener.h"
#include "shell/help/help_topics.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tervona {

QString LoginHelpDialog::helpText()
{
    QFile file(InstalledFile(QLatin1String(kInstallationNotesFile)));
    // A file that cannot be opened for any reason gives the one-line notice instead of an error.
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("Yardım dosyası bulunamadı");
    // The whole file is read at once, and its bytes are decoded as code page 1254, not UTF-8.
    return fromCp1254(file.readAll());
}

LoginHelpDialog::LoginHelpDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("K_YardimF"));
    const QString heading = QStringLiteral("Kavrelon Tervona Kurulum Yardımı");
    setWindowTitle(heading);
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(heading, this);
    title->setObjectName(QStringLiteral("Baslik"));
    QFont f = title->font();
    f.setBold(true);
    // The heading is bold and 1.3 times the label's default point size.
    f.setPointSizeF(f.pointSizeF() * 1.3);
    title->setFont(f);
    layout->addWidget(title);
    auto* text = new QPlainTextEdit(this);
    text->setObjectName(QStringLiteral("Memo"));
    text->setReadOnly(true);
    text->setPlainText(helpText());
    layout->addWidget(text);
    auto* buttons = new QDialogButtonBox(this);
    // The guide, for what the notes do not cover.
    QPushButton* guide = buttons->addButton(QStringLiteral("Tervona Yardım"), QDialogButtonBox::HelpRole);
    guide->setObjectName(QStringLiteral("KilavuzBtn"));
    // The help button opens the index but leaves this dialog open.
    connect(guide, &QPushButton::clicked, this, [] { OpenHelpIndex(); });
    buttons->addButton(QStringLiteral("Kapat"), QDialogButtonBox::RejectRole);
    // Only Kapat, through the reject role, and Esc close the window.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(640, 480);
}

} // namespace tervona
