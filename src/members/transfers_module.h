#pragma once

#include <QDate>
#include <QString>

namespace tervona {

class D_Genel;

// A branch as the transfer dialog holds it: code, name, the prefix of its
// member numbers (SUBEOZELKODU) and its key.
struct TransferBranch {
    QString code;
    QString name;
    QString specialCode;
    double key = 0;
};

// Transfers of members between branches. A transfer rewrites the current
// member of Uye_Ds through the member data set, so every save rule runs;
// only the last transfer is kept on the member row (TAYINYERKODU,
// TAYINYERI, NAKILTARIHI). Messages go through the message interface.
class TransfersModule {
public:
    explicit TransfersModule(D_Genel& genel);
    TransfersModule(const TransfersModule&) = delete;
    TransfersModule& operator=(const TransfersModule&) = delete;

    D_Genel& genel() const { return genel_; }

    // The branch the current member is in as stored: while an earlier
    // attempt left the row in edit state, the values it was read with.
    TransferBranch activeBranch() const;

    // "Tayin Et": the checks and the question in their order, then the
    // five columns and the save. True when the member was transferred;
    // false when a check or the question stopped it (nothing changed).
    // A failing save raises its error and leaves the row in edit state.
    bool transfer(const TransferBranch& target, const QDate& date);

private:
    D_Genel& genel_;
};

namespace transfer_texts {
inline const QString kNoTarget = QStringLiteral("Tayin edilecek şubeyi seçiniz...");
inline const QString kNoDate = QStringLiteral("Tayin Tarihini Giriniz...");
inline const QString kSameBranch = QStringLiteral("Aktif şube ile tayin edilecek şube aynı. Lütfen kontrol ediniz..");
inline const QString kQuestion = QStringLiteral("Tayin işlemine devam edilsin mi?");
inline const QString kDone = QStringLiteral("Tayin işlemi tamamlandı...");
} // namespace transfer_texts

} // namespace tervona
