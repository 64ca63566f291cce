#pragma once

#include <QStringList>
#include <QTextStream>

namespace tervona {

// "tervona-admin send-sms": a bulk SMS from the command line, as the bulk
// SMS window sends one.
//   send-sms --program-folder DIR --password PW --message TEXT
//            [--list FILE.sms | --filter KEY=VALUE ... [--members K1,K2,…]
//             [--sort N] [--reverse]] [--no-gateway]
// With --list the saved list is sent with its marks; otherwise the members
// the filter fields select (the window's keys: ADI, SOYADI, IL, SUBEKODU,
// UYENO_BAS, DOGUMTARIHI_SON as GG.AA.YYYY, SADECECEP=1 …) are all marked.
// Writes the request file into SMS/ and starts the gateway with it unless
// --no-gateway is given. Returns 0 when the file was written and the
// gateway started (or not asked for), else 2 after a message on err.
int RunSmsCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);

} // namespace tervona
