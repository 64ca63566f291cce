#pragma once

#include <QString>

namespace tervona {

class DataSet;

// List windows register the data set they show while they are open, so
// that a record card opened from a list walks through the list's rows.
// A data set may be registered more than once (two list windows); it
// counts as a list until every registration is gone.
void registerListDataSet(DataSet* dataSet);
void unregisterListDataSet(DataSet* dataSet);
bool isOpenListDataSet(const DataSet* dataSet);

class ListDataSetRegistration {
public:
    explicit ListDataSetRegistration(DataSet& dataSet) : dataSet_(&dataSet) { registerListDataSet(dataSet_); }
    ~ListDataSetRegistration() { unregisterListDataSet(dataSet_); }
    ListDataSetRegistration(const ListDataSetRegistration&) = delete;
    ListDataSetRegistration& operator=(const ListDataSetRegistration&) = delete;

private:
    DataSet* dataSet_;
};

inline constexpr char kFinishRecordFirst[] = "Öncelikle kaydınızı tamamlayınız";
inline constexpr char kAtLastRecord[] = "Şu an son kayıttasınız";
inline constexpr char kAtFirstRecord[] = "Şu an ilk kayıttasınız";

// The prior/next buttons of a record card. senderName is the button's
// name: one whose name holds "Prior" goes back, any other forward.
//
// - A card being edited is not moved: the user is told to finish first.
// - listDataSet registered as an open list: the list moves one row and
//   the card is loaded with that row's record (keyField = key). At either
//   end the user is told so.
// - listDataSet given but not a list: the card is loaded with the record
//   whose key is the next larger (smaller) one in the table after the
//   list data set's current key.
// - No list data set: the card itself moves one row.
void NavigateRecord(const QString& senderName, DataSet* listDataSet, DataSet& cardDataSet, const QString& keyField,
                    const QString& table);

} // namespace tervona
