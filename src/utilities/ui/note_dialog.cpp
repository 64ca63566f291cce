/*
 * Edits one note in a modal dialog. The constructor gives a blank note; fillFrom() loads an
 * existing note's file and shows "Görünsün". Saving is left to the caller: trySave() builds a
 * NoteDraft from the widgets and hands it to the save callback, and the dialog closes only when
 * that callback returns true.
 */
#include "utilities/ui/note_dialog.h"

#include "common/ui/dialog_button.h"
#include "uicore/window_parts.h"
#include "utilities/note_file.h"
#include "utilities/note_text.h"
#include "utilities/ui/note_texts.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tervona {

// Hours start at 08 and wrap past midnight. i = 0 gives "08", i = 15 gives "23", i = 16 gives
// "00", and the last entry is "07". A new note therefore starts at 08.
QStringList NoteDialog::hourEntries()
{
    QStringList hours;
    for (int i = 0; i < 24; ++i)
        hours.append(QStringLiteral("%1").arg((i + 8) % 24, 2, 10, QLatin1Char('0')));
    return hours;
}

// Twelve entries in steps of five minutes, from "00" to "55".
QStringList NoteDialog::minuteEntries()
{
    QStringList minutes;
    for (int m = 0; m < 60; m += 5)
        minutes.append(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
    return minutes;
}

NoteDialog::NoteDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ZeNot2F"));
    setWindowTitle(ProgramWindowCaption());

    date_ = new QDateEdit(QDate::currentDate(), this);
    date_->setObjectName(QStringLiteral("TarihEdit"));
    // The Turkish locale gives Turkish month and day names in the long date format.
    date_->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    date_->setDisplayFormat(kNoteLongDateFormat);
    date_->setCalendarPopup(true);
    hour_ = new QComboBox(this);
    hour_->setObjectName(QStringLiteral("SaatCombo"));
    hour_->addItems(hourEntries());
    minute_ = new QComboBox(this);
    minute_->setObjectName(QStringLiteral("DakikaCombo"));
    minute_->addItems(minuteEntries());
    alarm_ = new QCheckBox(QStringLiteral("Alarm"), this);
    alarm_->setObjectName(QStringLiteral("AlarmCheck"));
    shown_ = new QCheckBox(QStringLiteral("Görünsün"), this);
    shown_->setObjectName(QStringLiteral("GorunsunCheck"));
    // A new note is shown by default and hides the box; only fillFrom() makes it visible.
    shown_->setChecked(true);
    shown_->hide();
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("HatirlatmaMemo"));
    // Tab leaves the text box instead of typing a tab, so the keyboard can reach the buttons.
    text_->setTabChangesFocus(true);

    auto* time = new QHBoxLayout;
    time->addWidget(hour_);
    time->addWidget(new QLabel(QStringLiteral(":"), this));
    time->addWidget(minute_);
    time->addSpacing(12);
    time->addWidget(alarm_);
    time->addWidget(shown_);
    time->addStretch();

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Tarih"), date_);
    form->addRow(QStringLiteral("Saat"), time);
    form->addRow(QStringLiteral("Hatırlatma"), text_);

    QPushButton* saveButton = DialogButton(QStringLiteral("KaydetBtn"), QStringLiteral("Kaydet"), this);
    saveButton->setToolTip(QStringLiteral("F2"));
    QPushButton* cancelButton = DialogButton(QStringLiteral("VazgecBtn"), QStringLiteral("Vazgeç"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(saveButton);
    buttons->addWidget(cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(MakeTitleStrip(QStringLiteral("Not Kayıt"), this));
    auto* body = new QVBoxLayout;
    body->setContentsMargins(10, 4, 10, 0);
    body->addLayout(form);
    body->addLayout(buttons);
    layout->addLayout(body);

    auto* saveKey = new QAction(this);
    saveKey->setShortcut(Qt::Key_F2);
    addAction(saveKey);
    connect(saveKey, &QAction::triggered, this, &NoteDialog::trySave);
    connect(saveButton, &QPushButton::clicked, this, &NoteDialog::trySave);
    auto* closeAction = new QAction(QStringLiteral("Kapat"), this);
    closeAction->setObjectName(QStringLiteral("Kapat"));
    // "Vazgeç" goes through the same "Kapat" action, so both paths reject the dialog.
    connect(closeAction, &QAction::triggered, this, &QDialog::reject);
    connect(cancelButton, &QPushButton::clicked, closeAction, &QAction::trigger);
    resize(460, 300);
}

void NoteDialog::fillFrom(const NoteFile& file)
{
    const NoteContent c = ReadNoteContent(file);
    date_->setDate(c.date());
    // findText gives -1 when the file's value is not in the list, for example minute "07". The
    // combo then has no selection.
    hour_->setCurrentIndex(hour_->findText(file.value(kNoteHour)));
    minute_->setCurrentIndex(minute_->findText(file.value(kNoteMinute)));
    text_->setPlainText(c.text);
    alarm_->setChecked(c.alarm);
    shown_->setChecked(c.shown);
    shown_->show();
}

NoteDraft NoteDialog::draft() const
{
    NoteDraft d;
    d.date = date_->date();
    // With no selection, currentIndex is -1 and the draft carries an empty string instead of a
    // time.
    d.hour = hour_->currentIndex() >= 0 ? hour_->currentText() : QString();
    d.minute = minute_->currentIndex() >= 0 ? minute_->currentText() : QString();
    d.alarm = alarm_->isChecked();
    d.text = text_->toPlainText();
    d.shown = shown_->isChecked();
    return d;
}

void NoteDialog::trySave()
{
    // When save is unset or returns false, the dialog stays open with its input.
    if (save && save(draft()))
        accept();
}

} // namespace tervona
