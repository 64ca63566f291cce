#pragma once

#include "designer/model/designer_prompts.h"

#include <QDialog>

#include <array>

class QLineEdit;

namespace tervona::designer {

// "Rapor Birleştirme İşlemi": up to four layouts saved as one merged list.
class MergeDialog : public QDialog {
    Q_OBJECT
public:
    MergeDialog(DesignerPrompts& prompts, const QString& layoutsFolder, const QString& mergedFolder,
                const QString& caption, QWidget* parent = nullptr);

    QLineEdit* box(int slot) const { return boxes_[size_t(slot)]; }
    // "Kaydet": the merged file written, or empty.
    QString save();

private:
    DesignerPrompts& prompts_;
    QString mergedFolder_;
    std::array<QLineEdit*, 4> boxes_{};
};

} // namespace tervona::designer
