#pragma once

#include "designer/model/inspector_rows.h"

#include <QWidget>

#include <array>

class QComboBox;
class QFrame;
class QLabel;

namespace tervona::designer {

// The inspector window "Nesneler": the object list and the property rows;
// the row opened shows its editor over its value.
class InspectorWindow : public QWidget {
    Q_OBJECT
public:
    InspectorWindow(DesignSession& session, InspectorRows& rows, QWidget* parent = nullptr);

    void openRow(int row);
    int openedRow() const { return openRow_; }
    QWidget* editor() const { return editor_; }
    QComboBox* objectList() const { return objectList_; }
    QFrame* rowFrame(int row) const { return rows_[size_t(row - 1)].frame; }
    // Gives the keyboard to the open row, or to the first shown one.
    void takeFocus();
    void allowClosing() { closingAllowed_ = true; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct RowWidgets {
        QFrame* frame = nullptr;
        QLabel* value = nullptr;
    };

    void rebuildObjectList();
    void showSelectionInList();
    void refreshRows();
    void closeEditor();
    void placeEditor();
    void applyOpenRow(const QString& text);
    void step(int direction);
    QWidget* makeEditor(int row);

    DesignSession& session_;
    InspectorRows& rows_model_;
    QComboBox* objectList_ = nullptr;
    std::array<RowWidgets, kRowCount> rows_{};
    QWidget* editor_ = nullptr;
    int openRow_ = 0;
    bool closingAllowed_ = false;
};

} // namespace tervona::designer
