#pragma once

#include <QStringList>
#include <QTextStream>

namespace tervona {

// tervona-admin document, for storing or taking out many member documents
// at once without the card (server mode, the program folder's databases):
//   document add --member KEY FILE...
//       stores every file that exists as a new document of the member, as
//       the card's "Dosya Ekle" does (a ".bmp" becomes a JPEG)
//   document list --member KEY
//       prints the member's documents: key, name, description, special
//       code, stored size
//   document get --key KEY --out FILE
//       writes the stored file of one document row to FILE
// Each also takes --program-folder DIR --password PW. Returns 0 when done,
// 2 on bad arguments, a missing member or row, a broken stored file or a
// refused connection (with a message on err).
int RunDocumentCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);

} // namespace tervona
