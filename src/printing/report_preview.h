#pragma once

#include <QDialog>

#include <memory>

class QComboBox;
class QLabel;
class QScrollArea;
class QToolButton;

namespace tervona {

class ReportJob;

// The preview window ("Baskı Önizleme"): one page at a time, with zoom,
// page navigation, printing and saving as PDF.
class ReportPreview : public QDialog {
    Q_OBJECT
public:
    explicit ReportPreview(ReportJob& job, QWidget* parent = nullptr);

    int currentPage() const { return page_; }
    void showPage(int index);
    double zoom() const { return zoom_; }
    void setZoom(double zoom);

    // With a file name the PDF is written there without asking.
    bool saveAsPdf(const QString& path = QString());
    void printWithDialog();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void render();
    void zoomToWidth();

    ReportJob& job_;
    int page_ = 0;
    double zoom_ = 1.0;
    QScrollArea* scroll_;
    QLabel* pageImage_;
    QLabel* pageLabel_;
    QComboBox* zoomBox_;
    QToolButton* first_;
    QToolButton* prior_;
    QToolButton* next_;
    QToolButton* last_;
};

// The program's ways of showing a job: modally in the preview window, and
// on the default printer without asking (a message when there is none).
void ShowReportPreview(ReportJob& job);
void PrintOnDefaultPrinter(ReportJob& job);

} // namespace tervona
