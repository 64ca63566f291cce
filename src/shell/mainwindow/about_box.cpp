/*
 * Lays out the about dialog on a grid. The program icon spans rows 0 to 2 of column 0, and the
 * program name, version and caption fill column 1. The Tamam button spans both columns in row 3.
 * All texts come from AboutBoxTexts, and the caption serves both as the window title and as the
 * third label.
 */
#include "shell/mainwindow/about_box.h"

#include "shell/mainwindow/form_ayar.h"
#include "shell/mainwindow/menu_icons.h"
#include "shell/mainwindow/program_texts.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace tervona {

AboutBox::AboutBox(QWidget* parent) : QDialog(parent)
{
    const AboutTexts texts = AboutBoxTexts();
    setObjectName(QStringLiteral("HakkindaF"));
    setWindowTitle(texts.caption);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(24, 20, 24, 16);
    grid->setHorizontalSpacing(20);
    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("ImageTOP"));
    icon->setPixmap(ProgramIcon().pixmap(kFormTopIconSize, kFormTopIconSize));
    // Top-aligned across three rows, so the icon stays level with the program name.
    grid->addWidget(icon, 0, 0, 3, 1, Qt::AlignTop);
    auto* name = new QLabel(texts.programName, this);
    name->setObjectName(QStringLiteral("LabelProgram"));
    QFont big = name->font();
    big.setBold(true);
    // A pixel size rather than a point size, so the name is 28 pixels tall whatever the screen's
    // font scaling.
    big.setPixelSize(28);
    name->setFont(big);
    grid->addWidget(name, 0, 1);
    auto* version = new QLabel(QStringLiteral("Sürüm : ") + texts.version, this);
    version->setObjectName(QStringLiteral("LabelSurum"));
    grid->addWidget(version, 1, 1);
    auto* maker = new QLabel(texts.caption, this);
    maker->setObjectName(QStringLiteral("LabelBaslik"));
    grid->addWidget(maker, 2, 1);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("Tamam"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("OkButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // Row 3, columns 0 and 1, so the button row runs under the icon as well as the texts.
    grid->addWidget(buttons, 3, 0, 1, 2);
    setMinimumWidth(380);
}

} // namespace tervona
