/*
 * Paints the pages that a print dialog left chosen on a paged device, one callback per page, and
 * turns each way the painter or device can fail into a Painting whose problem is written for the
 * learner.
 */
#include "gui/print/PrinterAccess.h"

#include <QPageRanges>
#include <QPagedPaintDevice>
#include <QPainter>

namespace orbisk::gui {

Painting PaintChosenPages(QPagedPaintDevice& device, int pages, const QString& what,
                          const std::function<void(QPainter&)>& setUp,
                          const std::function<void(QPainter&, int)>& paintPage) {
    const QPageRanges ranges = device.pageRanges();
    std::vector<int> chosen;
    for (int page = 1; page <= pages; ++page) {
        // An empty range set means the dialog chose no pages, so every page from 1 to pages is
        // painted; otherwise only the pages inside it are.
        if (ranges.isEmpty() || ranges.contains(page)) {
            chosen.push_back(page);
        }
    }
    if (chosen.empty()) {
        return {
            false, 0,
            pages == 1
                ? QStringLiteral("the pages chosen are not in the document, which has one page")
                : QStringLiteral("the pages chosen are not in the document, which has %1 pages").arg(pages)};
    }
    QPainter painter;
    if (!painter.begin(&device)) {
        return {false, 0, QStringLiteral("the printer could not be started")};
    }
    setUp(painter);
    Painting painting{true, 0, {}};
    for (const int page : chosen) {
        // A new device page goes between painted pages and never before the first; if it fails,
        // the count keeps the pages already painted.
        if (painting.pages > 0 && !device.newPage()) {
            painting = {false, painting.pages, QStringLiteral("the printer could not start a new page")};
            break;
        }
        paintPage(painter, page);
        ++painting.pages;
    }
    // end() still runs after a failed newPage, but its failure only replaces a Painting that was
    // still painted, so the earlier problem is kept.
    if (!painter.end() && painting.painted) {
        painting = {false, painting.pages, QStringLiteral("the printer could not finish %1").arg(what)};
    }
    return painting;
}

} // namespace orbisk::gui
