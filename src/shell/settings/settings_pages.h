#pragma once

#include "dataui/field_binder.h"

// The pages of the program settings window and the small pieces they are
// built from.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace tervona::settings {


// "Sendika": the union's own data.
QWidget* MakeUnionPage(FieldBinder& binder);
// "Değişebilir Alanlar": the captions of the configurable member fields.
QWidget* MakeCaptionsPage(FieldBinder& binder);
// "Parasal Ayarlar": currency and money precision.
QWidget* MakeMoneyPage(FieldBinder& binder);
// "Hatırlatıcı Ayarları": the birthday reminder.
QWidget* MakeReminderPage(FieldBinder& binder);

// A label that shows its text as it is (never as markup).
QLabel* PlainLabel(const QString& text, QWidget* parent);

// A line edit bound to field, named after it, added to form with caption.
QLineEdit* AddBoundLine(QFormLayout* form, const QString& caption, const QString& field, FieldBinder& binder);

// A group of radio buttons bound to field: button i stands for values[i].
// The group box is named after the field.
QGroupBox* MakeChoiceGroup(const QString& title, const QStringList& captions, const QString& field,
                           const QList<QVariant>& values, FieldBinder& binder, int columns = 1);

} // namespace tervona::settings
