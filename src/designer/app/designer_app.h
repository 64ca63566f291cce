#pragma once

#include "designer/model/designer_files.h"
#include "designer/model/inspector_rows.h"
#include "designer/model/surface_gestures.h"

#include <QObject>
#include <QRect>

#include <memory>

namespace tervona::designer {

class InspectorWindow;
class RaporDizaynWindow;
class RaporWindow;

// The designer: its session on one layout and its three windows, placed
// on the screen and wired together.
class DesignerApp : public QObject {
    Q_OBJECT
public:
    DesignerApp(DesignerPrompts& prompts, const QString& programFolder, QObject* parent = nullptr);
    ~DesignerApp() override;

    // Shows the main window; after the start-up delay the other two follow
    // and the command-line layout is opened.
    void start(const QString& commandLinePath, int delayMs = 200);
    void placeWindows(const QRect& screen);
    void showMergeDialog();

    DesignSession& session() { return session_; }
    DesignerFiles& files() { return files_; }
    InspectorRows& rows() { return rows_; }
    SurfaceGestures& gestures() { return gestures_; }
    RaporDizaynWindow* mainWindow() const { return main_.get(); }
    InspectorWindow* inspector() const { return inspector_.get(); }
    RaporWindow* surface() const { return surface_.get(); }
    bool started() const { return started_; }

signals:
    void finished();

private:
    void startUp(const QString& commandLinePath);

    DesignerPrompts& prompts_;
    DesignSession session_;
    SurfaceGestures gestures_;
    DesignerFiles files_;
    InspectorRows rows_;
    std::unique_ptr<RaporDizaynWindow> main_;
    std::unique_ptr<InspectorWindow> inspector_;
    std::unique_ptr<RaporWindow> surface_;
    bool started_ = false;
};

} // namespace tervona::designer
