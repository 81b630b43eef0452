/*
 * Describes an export in words, as name and value rows for the "About" sheet and as shorter lines
 * for a copied table. SetDatabaseFile fills the database part of a context; the search, the counts
 * and the export time must be set elsewhere before AboutRows reads them. Both descriptions branch
 * on the search mode, because a time series has one unit and perhaps a comparison, while a normal
 * search has a party and an inventory year.
 */
#include "export/ExportContext.h"

#include "core/Version.h"

#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace {

QString yesNo(bool value) {
    return value ? u"Yes"_s : u"No"_s;
}

// Whole seconds with a closing Z: 14:30:00 at +02:00 on 1 May 2024 gives 2024-05-01T12:30:00Z.
QString isoUtc(const QDateTime& time) {
    return time.toUTC().toString(Qt::ISODate);
}

// What the numbers of the data sheets are: the normal search rounds in its query, the
// time series keeps the converted value and only shows it rounded.
QString valuesHeld(const SavedSearch& search) {
    // The tests below ask whether a number of places is present, so a choice of 0 places still
    // counts as rounding.
    const std::optional<int> places = search.decimalPlaces.digits();
    if (search.mode == SearchMode::Normal)
        return places ? u"as the search rounded them to %1 decimal places"_s.arg(*places)
                      : u"as stored"_s;
    return places ? u"unrounded after conversion, shown with %1 decimal places"_s.arg(*places)
                  : u"unrounded after conversion"_s;
}

} // namespace

// The path is added to readFiles, not put in place of the list, so a second call keeps the first
// file listed while the name, size and time become those of the second.
void SetDatabaseFile(ExportContext& context, const QString& path) {
    const QFileInfo file(path);
    context.databaseName = file.fileName();
    context.databaseSize = file.size();
    context.databaseModified = file.lastModified().toUTC();
    context.readFiles.append(path);
}

QList<QPair<QString, QString>> AboutRows(const ExportContext& context) {
    const SavedSearch& search = context.search;
    const bool timeSeries = search.mode == SearchMode::TimeSeries;
    QList<QPair<QString, QString>> rows{
        {u"Database file"_s, context.databaseName},
        {u"Database size (bytes)"_s, QString::number(context.databaseSize)},
        {u"Database last modified (UTC)"_s, isoUtc(context.databaseModified)},
        {u"Mode"_s, timeSeries ? u"Time series"_s : u"Normal"_s},
        {u"Variable ID"_s, QString::number(search.variable.id)},
        {u"Variable name"_s, search.variable.name},
    };
    // A time series without a unit gets no "Unit" row at all, rather than an empty one.
    if (timeSeries && search.unit) {
        rows.append({u"Unit"_s, search.unit->name + (search.co2eq ? u" of CO2-eq"_s : QString())});
    } else if (!timeSeries) {
        rows.append({u"Unit"_s, u"each record's own (column Unit)"_s});
        rows.append({u"Party"_s, search.party});
        rows.append({u"Inventory year"_s, search.inventoryYear});
    }
    rows.append({u"Submission year"_s, search.submissionYear});
    if (timeSeries && !search.compareWith.isEmpty()) {
        rows.append({u"Compared with"_s, search.compareWith});
        // The view's enum number is the index into the captions, so the two must keep the same
        // order.
        rows.append(
            {u"Cells show"_s, ComparisonViewCaptions().value(static_cast<int>(search.show))});
    }
    rows.append({u"Decimal places"_s, search.decimalPlaces.text()});
    rows.append({u"Values"_s, valuesHeld(search)});
    rows.append({u"Convert IEF values from GCV to NCV"_s, yesNo(search.gcvToNcv)});
    rows.append({u"Program"_s, u"Talvenor "_s + ProgramVersion()});
    rows.append({u"Exported (UTC)"_s, isoUtc(context.exportedAt)});
    // The counts are there for a time series alone; without them the three record rows are left
    // out instead of showing zeros.
    if (context.counts) {
        rows.append({u"Records placed"_s, QString::number(context.counts->placed)});
        rows.append({u"Records not shown"_s, QString::number(context.counts->skipped())});
        if (context.counts->withoutValue > 0)
            rows.append({u"Records without a value (empty cells)"_s,
                         QString::number(context.counts->withoutValue)});
    }
    return rows;
}

QStringList CopyContextLines(const SavedSearch& search, const QString& databaseName) {
    const bool timeSeries = search.mode == SearchMode::TimeSeries;
    QStringList lines{u"Variable: %1 (%2)"_s.arg(search.variable.name).arg(search.variable.id)};
    if (timeSeries && search.unit)
        lines << u"Unit: "_s + search.unit->name + (search.co2eq ? u" of CO2-eq"_s : QString());
    if (timeSeries)
        lines << u"Submission year: "_s + search.submissionYear;
    if (timeSeries && !search.compareWith.isEmpty())
        lines << u"Compared with: %1; cells show: %2"_s.arg(
            search.compareWith, ComparisonViewCaptions().value(static_cast<int>(search.show)));
    if (!timeSeries)
        lines << u"Party: %1; inventory year: %2; submission year: %3"_s.arg(
            search.party, search.inventoryYear, search.submissionYear);
    lines << u"Decimal places: "_s + search.decimalPlaces.text();
    lines << u"Database: "_s + databaseName;
    return lines;
}
