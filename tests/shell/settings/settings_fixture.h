#pragma once

// A program folder with a fresh main and documents database, logged in as
// the administrator the way the program starts its sessions, the dialogs
// scripted and the AYAR row's save rules in place.

#include "embedded_database.h"
#include "temp_program_folder.h"

#include "common/folders.h"
#include "common/ini_file.h"
#include "common/scripted_dialogs.h"
#include "data/d_dosya.h"
#include "data/d_genel.h"
#include "data/database_creation.h"
#include "data/fb/fb_statement.h"
#include "data/fb/fb_transaction.h"
#include "shell/settings/ayar_save_rules.h"
#include "shell/settings/settings_module.h"

#include <QFile>
#include <optional>
#include <gtest/gtest.h>

namespace tervona::test {

class SettingsDatabase : public ::testing::Test {
protected:
    void SetUp() override
    {
        setProgramFolder(folder.path());
        CreateMainDatabase(DataFolder() + "TERVONA.FDB", "geheim");
        CreateDocumentsDatabase(DataFolder() + "DOSYA.FDB", "geheim");
        genel.Connect(ConnectMode::Server, "", "geheim");
        genel.Ayar_Ds.open();
        genel.Varsayilan();
        settings.emplace(genel);
    }
    void TearDown() override
    {
        genel.Disconnect();
        setProgramFolder({});
    }

    // What the database holds now, read in a transaction of its own.
    QVariant stored(const QString& column)
    {
        fb::Transaction t(genel.Tervona_DB);
        const QVariant v = fb::Statement::scalar(genel.Tervona_DB, t, "SELECT " + column + " FROM AYAR");
        t.commit();
        return v;
    }

    // The union's required fields, saved.
    void storeUnion(const QString& name = QStringLiteral("TÜM ÇALIŞANLAR SENDİKASI"))
    {
        genel.Ayar_Ds.edit();
        genel.Ayar_Ds.setValue("SENDIKAADI", name);
        genel.Ayar_Ds.setValue("TEL", "0312 555 44 33");
        genel.Ayar_Ds.setValue("ADRES1", "Atatürk Bulvarı 1\r\nAnkara");
        genel.Ayar_Ds.post();
    }

    IniFile storedIni() const
    {
        IniFile ini;
        ini.load(IniFolder() + "Ayar.Ini");
        return ini;
    }
    void writeIni(const QByteArray& text, const QString& name = QStringLiteral("Ayar.Ini")) const
    {
        QFile f(IniFolder() + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    ScopedUserDialogs useDialogs{dialogs};
    D_Dosya dosya;
    D_Genel genel{dosya};
    // The settings rules, in place once the AYAR row exists, as after a login.
    std::optional<SettingsModule> settings;
};

} // namespace tervona::test
