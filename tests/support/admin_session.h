#pragma once

// A program folder with two new, empty databases and the administrator
// logged in on the embedded engine, as the program is after a server-mode
// login. Messages go to `dialogs`, which the test answers.
//
//   AdminSession s;
//   s.dialogs.answer(DialogAnswer::Yes);
//   s.genel.Sube_Ds.open(); ...

#include "qstring_printer.h"
#include "temp_program_folder.h"

#include "common/folders.h"
#include "common/scripted_dialogs.h"
#include "data/d_dosya.h"
#include "data/d_genel.h"
#include "data/database_creation.h"
#include "data/fb/fb_statement.h"
#include "data/fb/fb_transaction.h"
#include "data/session_state.h"

class AdminSession {
public:
    AdminSession()
    {
        tervona::setProgramFolder(folder.path());
        tervona::CreateDatabasesIfMissing(tervona::DataFolder(), QStringLiteral("geheim"));
        genel.Connect(tervona::ConnectMode::Server, QString(), QStringLiteral("geheim"));
        genel.Ayar_Ds.open();
        genel.Varsayilan();
    }
    ~AdminSession()
    {
        genel.Disconnect();
        tervona::setProgramFolder({});
        tervona::session() = tervona::SessionState{};
    }
    AdminSession(const AdminSession&) = delete;
    AdminSession& operator=(const AdminSession&) = delete;

    // Runs one statement in its own committed transaction.
    void exec(const QString& sql)
    {
        tervona::fb::Transaction t(genel.Tervona_DB);
        tervona::fb::Statement::run(genel.Tervona_DB, t, sql);
        t.commit();
    }
    QVariant scalar(const QString& sql)
    {
        tervona::fb::Transaction t(genel.Tervona_DB);
        const QVariant v = tervona::fb::Statement::scalar(genel.Tervona_DB, t, sql);
        t.commit();
        return v;
    }

    TempProgramFolder folder;
    tervona::ScriptedDialogs dialogs;
    tervona::ScopedUserDialogs scoped{dialogs};
    tervona::D_Dosya dosya;
    tervona::D_Genel genel{dosya};
};
