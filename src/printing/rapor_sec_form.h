#pragma once

#include "printing/layout_choice.h"

#include <QDialog>
#include <functional>

class QLineEdit;
class QListWidget;

namespace tervona {

// TK_RaporSecF, "Rapor Seçimi": the layouts a window offers, its default,
// and the designer for editing them or drawing a new one.
class RaporSecForm : public QDialog {
    Q_OBJECT
public:
    RaporSecForm(LayoutChoiceList& list, QString layoutsFolder, QWidget* parent = nullptr);

    // What closed the dialog: a layout to print or preview, or the marks
    // kTamam / kBos for "Tamam" and "Vazgeç".
    QString chosen() const { return chosen_; }
    static constexpr char kTamam[] = "Tamam";
    static constexpr char kBos[] = "BOŞ";

    // The files "Ekle" asks for; the program's file dialog when unset.
    std::function<QStringList(QWidget* parent, const QString& folder)> askForFiles;

    void addLayouts();      // "Ekle"
    void removeSelected();  // "Sil"
    void makeDefault();     // "V    Varsayılan Yap    V"
    void editSelected();    // "Düzenle"
    void newLayout();       // "Yeni Rapor"
    void printSelected();   // "Yazdır", double click

protected:
    void reject() override;

private:
    void showItems();
    QString selectedItem() const;

    LayoutChoiceList& list_;
    QString layoutsFolder_;
    QString chosen_;
    QListWidget* items_;
    QLineEdit* default_;
};

} // namespace tervona
