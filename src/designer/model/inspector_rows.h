#pragma once

#include "design_session.h"
#include "designer_prompts.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>

namespace tervona::designer {

// The inspector's 28 property rows, numbered from 1 as the user sees them.
enum class RowEditor { YesNo, Number, Text, TableList, FieldList, Font, Colour, Alignment, Paper };

namespace row {
inline constexpr int PageHeaderBand = 1, TitleBand = 2, ColumnHeaderBand = 3, DetailBand = 4, SubDetailBand = 5,
                     SummaryBand = 6, PageFooterBand = 7, LeftLine = 8, RightLine = 9, BottomLine = 10,
                     TopLine = 11, Left = 12, Right = 13, Bottom = 14, Top = 15, Width = 16, Height = 17,
                     Table = 18, Field = 19, Font = 20, Colour = 21, LineColour = 22, LineWidth = 23,
                     Caption = 24, WordWrap = 25, Alignment = 26, Paper = 27, Character = 28;
}
inline constexpr int kRowCount = 28;

struct RowInfo {
    const char* name;
    RowEditor editor;
    const char* initialText;
};
const RowInfo& rowInfo(int row);

// The frame line a row from LeftLine to TopLine stands for.
bool& frameLineOfRow(layoutdoc::FrameLines& frame, int row);
// The choices of a drop-down row other than the field list.
QStringList fixedChoices(RowEditor editor);

inline const QString kYes = QStringLiteral("Var");
inline const QString kNo = QStringLiteral("Yok");
inline const QString kBadValueMessage = QStringLiteral("Hatalı değer girdiniz.");

// The value texts and visibility of the rows for the current selection,
// and the edits made through them.
class InspectorRows : public QObject {
    Q_OBJECT
public:
    InspectorRows(DesignSession& session, DesignerPrompts& prompts, QObject* parent = nullptr);

    QString text(int row) const { return texts_[size_t(row - 1)]; }
    bool shown(int row) const { return shown_[size_t(row - 1)]; }
    // The entries the field row offers: those of the table last chosen or shown.
    QStringList fieldChoices() const { return fieldChoices_; }
    QStringList choices(int row) const;
    bool objectListEnabled() const;

    // Applies a typed or chosen value text; false (after telling the user
    // for a number that does not read) when nothing changed.
    bool apply(int row, const QString& text);
    // Rows 20 to 22: opens the font or colour dialog and applies its choice.
    void chooseFont();
    void chooseColour(int row);
    void applyFont(const ItemFont& font);
    void applyColour(int row, quint32 colour);

    // Values and rows from the session's current selection.
    void refresh();

signals:
    void refreshed();

private:
    bool applyValue(int row, const QString& text);
    void showRows(std::initializer_list<std::pair<int, int>> ranges);
    void setText(int row, const QString& text) { texts_[size_t(row - 1)] = text; }
    bool applyNumber(int row, double value);
    void applyYesNo(int row, bool on);
    void applyTable(const QString& table);
    void applyField(const QString& entry);
    ItemFont focusFont() const;

    DesignSession& session_;
    DesignerPrompts& prompts_;
    std::array<QString, kRowCount> texts_;
    std::array<bool, kRowCount> shown_{};
    QStringList fieldChoices_;
};

} // namespace tervona::designer
