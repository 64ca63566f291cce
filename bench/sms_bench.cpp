// Bulk SMS over a million members: "Aktar" choosing 5,000 of them (one
// range of member numbers) until the grid shows them, against isql-fb
// fetching the same rows of the same statement (a whole isql-fb run:
// start, attach, fetch, end); and "Gönder" writing a request file of
// 5,000 recipient lines, against writing the same bytes with one write.
// Usage: bench_sms [--members N] [--db PATH] [--repeat R]
// The database is seeded once and kept at PATH for later runs.
#include "bench_session.h"
#include "bench_timing.h"
#include "isql_run.h"
#include "common/ui/filter_form.h"
#include "data/session_state.h"
#include "member_seed.h"
#include "messaging/messaging_module.h"
#include "messaging/sms_recipient_filter.h"
#include "messaging/sms_request_file.h"
#include "messaging/ui/bulk_sms_window.h"
#include "messaging/ui/messaging_windows.h"
#include "reference/reference_module.h"
#include "reference/ui/reference_windows.h"

#include <QApplication>
#include <QFile>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tervona;
using namespace tervona::bench;

namespace {

constexpr long long kFrom = 100001;
constexpr long long kTo = 105000;

FilterValues range()
{
    return {{QStringLiteral("UYENO_BAS"), QString::number(kFrom)}, {QStringLiteral("UYENO_SON"), QString::number(kTo)}};
}

} // namespace

int main(int argc, char** argv)
{
    UseOffscreenPlatform();
    QApplication app(argc, argv);
    const auto [members, path, repeat, unused] =
        ReadBenchOptions(app.arguments(), {1000000, SharedBenchDatabase(), 5, {}});
    EnsureSeededDatabase(path, members);

    SmsSelection selection;
    selection.values = range();
    selection.scope = {true, {}};
    const QString select = SmsRecipientStatement(selection).join(QLatin1Char('\n'));

    // isql-fb first: the embedded engine lets one process at a time have
    // the file.
    std::vector<double> isqlRows, isqlBareRuns;
    for (int i = 0; i < repeat; ++i) {
        isqlRows.push_back(isqlRun(path, select + QStringLiteral(";\n")));
        isqlBareRuns.push_back(isqlBare(path));
    }

    session().HeadOfficeUser = true;
    BenchSession bench(path);
    const QTemporaryDir& work = bench.work;
    ReferenceModule reference(bench.genel);
    ReferenceWindows referenceWindows(reference);
    MessagingModule messaging(bench.genel);
    MessagingWindows messagingWindows(messaging, referenceWindows);

    std::vector<double> aktar;
    QString counted;
    int listed = 0;
    SmsRecipientList last;
    for (int i = 0; i < repeat; ++i) {
        BulkSmsWindow window(messagingWindows);
        window.show();
        QApplication::processEvents();
        const FilterValues values = range();
        for (auto it = values.begin(); it != values.end(); ++it)
            window.filterForm()->setValue(it.key(), it.value());
        QElapsedTimer t;
        t.start();
        window.findChild<QPushButton*>(QStringLiteral("Aktar"))->click();
        window.grid()->viewport()->repaint();
        aktar.push_back(milliseconds(t));
        listed = window.grid()->model()->rowCount();
        counted = window.findChild<QLabel*>(QStringLiteral("KayitSayisi"))->text();
        last = window.recipients();
    }
    std::printf("\"Aktar\" of %s (%d rows in the grid) out of %lld members until the grid shows them: %.1f ms; "
                "isql-fb fetching the same rows: %.1f ms; ratio %.2f\n",
                qPrintable(counted), listed, members, median(aktar), median(isqlRows),
                median(aktar) / median(isqlRows));
    printAgainstIsqlWork(median(aktar), median(isqlRows), median(isqlBareRuns), "its rows");

    last.markAll(true);
    const QString message = QStringLiteral("Sayın #2 #3, genel kurulumuz 5 Ocak Pazartesi saat 10.00'da yapılacaktır.");
    std::vector<double> gonder, plain;
    const QString folder = work.filePath(QStringLiteral("SMS"));
    QByteArray bytes;
    for (int i = 0; i < repeat; ++i) {
        QElapsedTimer t;
        t.start();
        bytes = SmsRequestContent(message, last);
        const SmsRequestWrite written = WriteSmsRequestFile(folder, bytes, QDateTime::currentDateTime());
        gonder.push_back(milliseconds(t));
        if (!written.ok())
            std::fprintf(stderr, "%s\n", qPrintable(written.problem));

        t.restart();
        QFile f(work.filePath(QStringLiteral("plain%1.txt").arg(i)));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        f.close();
        plain.push_back(milliseconds(t));
    }
    std::printf("\"Gönder\" building and writing %d recipient lines (%lld bytes): %.2f ms; the same bytes in one "
                "write: %.2f ms; ratio %.2f\n",
                last.sendableCount(), static_cast<long long>(bytes.size()), median(gonder), median(plain),
                median(gonder) / std::max(0.001, median(plain)));
    return 0;
}
