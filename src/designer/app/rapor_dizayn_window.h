#pragma once

#include "designer/model/designer_files.h"

#include <QMainWindow>

class QAction;

namespace tervona::designer {

// The main window: a strip across the top with the menu and the tool bar.
class RaporDizaynWindow : public QMainWindow {
    Q_OBJECT
public:
    RaporDizaynWindow(DesignSession& session, DesignerFiles& files, QWidget* parent = nullptr);

    QAction* action(const QString& objectName) const;

signals:
    void mergeRequested();
    void closingApproved();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QAction* addCommand(const QString& name, const QString& text, QObject* receiver, std::function<void()> run);
    void showTool(Tool tool);

    DesignSession& session_;
    DesignerFiles& files_;
    bool closing_ = false;
};

} // namespace tervona::designer
