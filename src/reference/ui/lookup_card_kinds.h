#pragma once

#include "dataui/dataset_model.h"
#include "reference/ui/reference_windows.h"

#include <QString>
#include <vector>

namespace tervona {

class D_Genel;
class DataSet;

// One field of a lookup card.
struct CardField {
    enum Kind {
        Line,      // one line, Turkish upper case while typing
        Code,      // a short line, Turkish upper case while typing
        Note,      // several lines (but Enter moves on), Turkish upper case
        Number,    // a whole number
        Shown,     // a short value shown, not edited
    };
    QString caption;
    QString field;
    Kind kind = Line;
    int maxLength = 0;  // 0: the column's own width
};

// What tells the six lookup cards apart.
struct LookupCardParameters {
    QString formName;
    QString title;                // the heading of the card
    QString table;
    QString key;
    DataSet* (*dataSet)(D_Genel&);
    std::vector<CardField> fields;
    std::vector<DataSetModel::Column> gridColumns;
    QString order;                // of " v  Kayıtları Göster  v"
    QString unfinishedMessage;    // that button while a row is being edited
};

const LookupCardParameters& lookupCard(LookupCardKind kind);

// The card a search dialog's "Kayıt" button opens, by its form name.
bool lookupCardByFormName(const QString& formName, LookupCardKind* kind);

} // namespace tervona
