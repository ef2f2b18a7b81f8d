#include "gui/print/PrinterAccess.h"

#include <QPageRanges>
#include <QPagedPaintDevice>

namespace orbisk::gui {

std::vector<int> PagesChosen(const QPagedPaintDevice& device, int pages) {
    const QPageRanges chosen = device.pageRanges();
    std::vector<int> shown;
    for (int page = 1; page <= pages; ++page) {
        if (chosen.isEmpty() || chosen.contains(page)) {
            shown.push_back(page);
        }
    }
    return shown;
}

QString NoPageChosen(int pages) {
    return pages == 1
               ? QStringLiteral("the pages chosen are not in the document, which has one page")
               : QStringLiteral("the pages chosen are not in the document, which has %1 pages").arg(pages);
}

} // namespace orbisk::gui
