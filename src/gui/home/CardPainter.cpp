/*
 * Fits a results card to a paged device and paints it. LayOutCard measures the card in a font on
 * the device through measure, and shrinks the font until the widest line fits the page width.
 * PaintResultsCard then splits the lines into pages of as many rows as the line spacing allows. It
 * hands PaintChosenPages a setup step and a per-page drawing step, placing text by zones that are
 * each kZoneColumns average character widths wide.
 */
#include "gui/home/CardPainter.h"

#include "core/report/CardPages.h"
#include "gui/chrome/QtText.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace orbisk::gui {

namespace {

/// Smaller than this the card is hard to read; past it a too-wide line is cut instead.
constexpr double kSmallestPointSize = 6.0;

// Widths reach ZoneResultsCard in columns of the average character width. widest records the
// furthest right edge, in device units, over every placed item.
CardLayout measure(const std::vector<report::CardLine>& card, const QFont& font, QPaintDevice* device) {
    CardLayout layout;
    layout.font = font;
    const QFontMetricsF metrics(font, device);
    // The floor of 1.0 keeps the conversion into columns from dividing by zero.
    layout.column = std::max(metrics.averageCharWidth(), 1.0);
    layout.lineSpacing = metrics.lineSpacing();
    layout.ascent = metrics.ascent();
    const double column = layout.column;
    layout.lines = report::ZoneResultsCard(card, [&metrics, column](std::string_view text) {
        return metrics.horizontalAdvance(ToQString(text)) / column;
    });
    for (const std::vector<report::ZonedItem>& line : layout.lines) {
        for (const report::ZonedItem& item : line) {
            // Zones count from 1, so zone 1 starts at x 0 and zone 3 starts 2 * kZoneColumns
            // columns in.
            const double right = (item.zone - 1) * report::kZoneColumns * column +
                                 metrics.horizontalAdvance(ToQString(item.text));
            layout.widest = std::max(layout.widest, right);
        }
    }
    return layout;
}

} // namespace

CardLayout LayOutCard(const std::vector<report::CardLine>& card, const QFont& font, QPaintDevice* device,
                      double width) {
    QFont sized = font;
    // A font sized in pixels reports no point size, so QFontInfo supplies the size it resolves to,
    // which the shrinking below scales from.
    if (sized.pointSizeF() <= 0) {
        sized.setPointSizeF(QFontInfo(font).pointSizeF());
    }
    CardLayout layout = measure(card, sized, device);
    // Hinting keeps widths from scaling exactly with the size, so shrink until it fits.
    for (int attempt = 0; attempt < 8 && layout.widest > width && width > 0; ++attempt) {
        const double size = sized.pointSizeF();
        // Steps to the size that would fit if widths scaled exactly, but at least 1% below the
        // current size and never under kSmallestPointSize. At 10 pt with widest 600 and width 500
        // it tries 8.33 pt. With widest 1000 it would want 5 pt and is held at 6, and the next
        // pass at 6 stops at the break.
        const double smaller =
            std::max(kSmallestPointSize, std::min(size * width / layout.widest, size * 0.99));
        if (smaller >= size) {
            break;
        }
        sized.setPointSizeF(smaller);
        layout = measure(card, sized, device);
    }
    return layout;
}

Painting PaintResultsCard(QPagedPaintDevice& device, const std::vector<report::CardLine>& card) {
    // Laid out in the font a painter on the device starts with.
    const QRectF page(0, 0, device.width(), device.height());
    const CardLayout layout = LayOutCard(card, QFont(), &device, page.width());
    const double zoneWidth = report::kZoneColumns * layout.column;
    // Rows that fit whole: a page 1000 high with a spacing of 14.5 takes 68 lines.
    const auto linesPerPage = static_cast<int>(std::floor(page.height() / layout.lineSpacing));
    const std::vector<report::LinePlace> places = report::PaginateCard(card, linesPerPage);
    return PaintChosenPages(
        device, report::PageCount(places), QStringLiteral("the card"),
        [&layout, page](QPainter& painter) {
            painter.setFont(layout.font);
            painter.setPen(Qt::black);
            painter.setClipRect(page);
        },
        [&](QPainter& painter, int shown) {
            for (std::size_t i = 0; i < places.size(); ++i) {
                const report::LinePlace& place = places[i];
                // places[i] and layout.lines[i] are read with the same index, and lines placed off
                // the chosen page or not shown are skipped.
                if (place.shown && place.page == shown) {
                    const double baseline = place.row * layout.lineSpacing + layout.ascent;
                    for (const report::ZonedItem& item : layout.lines[i]) {
                        painter.drawText(QPointF((item.zone - 1) * zoneWidth, baseline),
                                         ToQString(item.text));
                    }
                }
            }
        });
}

} // namespace orbisk::gui
