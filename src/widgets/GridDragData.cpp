/*
 * Packs a dragged field name into mime data and unpacks it again. The format tells the kind of
 * drag, and the payload is the grid's address in decimal, a newline, then the field, so that a
 * reader can tell whether the drag began in its own grid.
 */
#include "widgets/GridDragData.h"

namespace {

QString formatOf(GridDragData::Kind kind) {
    return kind == GridDragData::Kind::Column ? QStringLiteral("application/x-talvenor-grid-column")
                                              : QStringLiteral("application/x-talvenor-grid-group");
}

} // namespace

QMimeData* GridDragData::Make(Kind kind, const void* grid, const QString& field) {
    auto* data = new QMimeData;
    const QString payload = QString::number(reinterpret_cast<quintptr>(grid)) + u'\n' + field;
    data->setData(formatOf(kind), payload.toUtf8());
    return data;
}

std::optional<GridDragData::Item> GridDragData::Read(const QMimeData* data, const void* grid) {
    if (!data)
        return std::nullopt;
    for (Kind kind : {Kind::Column, Kind::Group}) {
        if (!data->hasFormat(formatOf(kind)))
            continue;
        const QString payload = QString::fromUtf8(data->data(formatOf(kind)));
        // Only the first newline splits, so a field that holds one itself comes back whole.
        const qsizetype split = payload.indexOf(u'\n');
        if (split < 0)
            return std::nullopt;
        bool ok = false;
        const quintptr id = payload.left(split).toULongLong(&ok);
        // The address is compared as a number and is not followed.
        if (!ok || id != reinterpret_cast<quintptr>(grid))
            return std::nullopt;
        return Item{kind, id, payload.mid(split + 1)};
    }
    return std::nullopt;
}
