#pragma once

#include <QStringList>
#include <QTextStream>

namespace tervona {

// tervona-admin number-members: head-office numbers for the members that
// have none, as the numbering window gives them, for scripts:
//   --branch KOD           only that branch (default: every branch)
//   --order ALAN           SUBEKODU (default), ADI, SOYADI, IL, ILCE,
//                          GRVBASTARIHI, UYEOLUSTARIHI or SUBEUYENO
//   --desc                 the order reversed
//   --started-from/-to, --joined-from/-to, --born-from/-to,
//   --resigned-from/-to GG.AA.YYYY   the window's four date ranges
//   --dry-run              lists who would be numbered, writes nothing
// and the database as the other commands take it: --program-folder DIR
// (or TERVONA_PROGRAM_DIR), --database PATH|ADDRESS, or --server S
// --folder F; --user NAME, --password PW. Prints one line per member
// (key, number, name, branch) and a summary; returns 0 when done, 2 on bad
// arguments or a database error (numbers given before it stay).
int RunNumberingCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);

} // namespace tervona
