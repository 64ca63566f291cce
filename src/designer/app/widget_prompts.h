/*
 * Declares the Qt widget implementation of DesignerPrompts, whose every answer comes from a modal
 * dialog shown over owner_.
 */
#pragma once

#include "designer/model/designer_prompts.h"

class QWidget;

namespace tervona::designer {

// The designer's questions as message boxes and standard dialogs.
class WidgetPrompts : public DesignerPrompts {
public:
    // A null owner gives dialogs with no parent window.
    explicit WidgetPrompts(QWidget* owner = nullptr) : owner_(owner) {}
    // Only dialogs opened after the call use the new owner.
    void setOwner(QWidget* owner) { owner_ = owner; }

    void information(const QString& caption, const QString& text) override;
    void warning(const QString& caption, const QString& text) override;
    Answer askYesNoCancel(const QString& caption, const QString& text) override;
    QString openFileName(const QString& folder, const QString& filter) override;
    QString saveFileName(const QString& folder, const QString& filter, const QString& defaultSuffix) override;
    QString pictureFileName(const QString& folder) override;
    std::optional<ItemFont> chooseFont(const ItemFont& initial) override;
    std::optional<quint32> chooseColour(quint32 initial) override;

private:
    // Never deleted by this class.
    QWidget* owner_;
};

} // namespace tervona::designer
