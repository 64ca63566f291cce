#pragma once

#include <QImage>
#include <QString>

class QPagedPaintDevice;

namespace tervona {

class ReportJob;

// Renders every page of the job on a paged device (a PDF writer or a
// printer), each page at its own report's paper size and orientation.
// False when the device refused to start or to take a page.
bool renderJob(const ReportJob& job, QPagedPaintDevice& device);

bool saveJobAsPdf(const ReportJob& job, const QString& path);

// One page as a picture, zoom 1 being 96 pixels per inch.
QImage renderJobPage(const ReportJob& job, int pageIndex, double zoom);

} // namespace tervona
