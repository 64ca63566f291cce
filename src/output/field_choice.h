#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tervona {

// The two lists of the selected-columns output: the data set's fields not
// chosen yet ("Mevcut Alanlar", kept sorted) and those chosen, in the order
// chosen ("Seçilen alanlar").
class FieldChoice {
public:
    explicit FieldChoice(const QStringList& fields);

    const QStringList& available() const { return available_; }
    const QStringList& chosen() const { return chosen_; }

    bool canChoose() const { return !available_.isEmpty(); }
    bool canReturn() const { return !chosen_.isEmpty(); }

    // Move the given rows of one list to the other. Each gives the row to
    // select afterwards in the source list: the first moved row's position,
    // or the last row; -1 when the list is left empty.
    int choose(const QList<int>& rows);
    void chooseAll();
    int giveBack(const QList<int>& rows);
    void giveBackAll();

    // "Ön İzleme" needs a chosen field; without one the user is told and
    // the result is false.
    bool readyForPreview() const;

private:
    void addAvailable(const QString& field);

    QStringList available_;
    QStringList chosen_;
};

// Characters a column of the given pixel width holds in the report: the
// width plus half an average character, less the font's overhang and 3.
int DisplayWidthInCharacters(int pixels, int averageCharWidth, int overhang);

} // namespace tervona
