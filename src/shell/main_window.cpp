/*
 * Builds the main window over the primary screen's available area, with the union's name in large
 * bold type and two status-bar labels for the session and the branch. The constructor only sets
 * placeholder texts. showSession fills all three from Ayar_Ds and the session state, and nothing
 * else here updates them.
 */
#include "shell/main_window.h"

#include "common/program_version.h"
#include "data/d_genel.h"
#include "data/session_state.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QMenuBar>
#include <QStatusBar>
#include <QVBoxLayout>

namespace tervona {

MainWindow::MainWindow(D_Genel& genel, QWidget* parent) : QMainWindow(parent), genel_(genel)
{
    setObjectName(QStringLiteral("AnaF"));
    // With no primary screen reported, the window keeps Qt's default geometry.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    setWindowTitle(QStringLiteral("Kavrelon Tervona ") + ProgramVersionText());
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    unionName_ = new QLabel(central);
    unionName_->setObjectName(QStringLiteral("SendikaAdi"));
    QFont f = unionName_->font();
    // Eight points above the label's default size.
    f.setPointSize(f.pointSize() + 8);
    f.setBold(true);
    unionName_->setFont(f);
    layout->addWidget(unionName_);
    layout->addStretch();
    setCentralWidget(central);
    sessionLabel_ = new QLabel(QStringLiteral("Oturum Kapalı"), this);
    branchLabel_ = new QLabel(QStringLiteral("..."), this);
    statusBar()->addWidget(sessionLabel_);
    statusBar()->addWidget(branchLabel_);
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Dosya"));
    file->addAction(QStringLiteral("&Kapat"), this, &QWidget::close);
}

void MainWindow::showSession()
{
    const SessionState& s = session();
    QString name;
    // The name is read only from an open, nonempty Ayar_Ds; otherwise the placeholder is shown.
    if (genel_.Ayar_Ds.isActive() && !genel_.Ayar_Ds.isEmpty())
        name = genel_.Ayar_Ds.value(QStringLiteral("SENDIKAADI")).toString();
    unionName_->setText(name.isEmpty() ? QStringLiteral("Sendika adı henüz girilmedi") : name);
    // The user name appears only while D_Genel reports a connection, so after a disconnect the
    // label reads "Oturum Kapalı" even if LoginUserName still holds the last name.
    sessionLabel_->setText(genel_.isConnected() ? QStringLiteral("Oturum : ") + s.LoginUserName
                                                : QStringLiteral("Oturum Kapalı"));
    branchLabel_->setText(s.UserBranchName.isEmpty() ? QStringLiteral("...") : s.UserBranchName);
}

} // namespace tervona
