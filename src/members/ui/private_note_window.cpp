/*
 * Shows the member's OZELNOT field in a plain text editor bound to the given member data set. The
 * dialog saves nothing itself: the binder writes into the data set, and the card saves it with the
 * member.
 */
#include "members/ui/private_note_window.h"

#include "dataui/field_binder.h"
#include "uicore/window_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tervona {

PrivateNoteWindow::PrivateNoteWindow(DataSet& members, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("OzelNotlarF"));
    setWindowTitle(ProgramWindowCaption());
    auto* column = new QVBoxLayout(this);
    column->addWidget(MakeTitleStrip(QStringLiteral("Özel Notlar"), this));
    auto* note = new QPlainTextEdit(this);
    note->setObjectName(QStringLiteral("OZELNOT"));
    note->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The binder is a child of the dialog and goes with it. Typing writes into the members'
    // current row, limited to 200 characters.
    auto* binder = new FieldBinder(members, this);
    binder->bind(note, QStringLiteral("OZELNOT"), TextCase::AsTyped, 200);
    column->addWidget(note, 1);
    auto* line = new QHBoxLayout;
    auto* close = new QPushButton(QStringLiteral("Kapat"), this);
    close->setObjectName(QStringLiteral("KapatBtn"));
    close->setAutoDefault(false);
    // "Kapat" accepts and Esc rejects through QDialog; either way the typed text is already in the
    // data set.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    line->addStretch();
    line->addWidget(close);
    column->addLayout(line);
    resize(420, 260);
}

} // namespace tervona
