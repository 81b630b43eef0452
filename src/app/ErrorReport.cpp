/*
 * Turns errors into text and shows them through the dialogs in use.
 */
#include "app/ErrorReport.h"

#include "app/Dialogs.h"
#include "core/Error.h"

#include <new>

void ReportError(const QString& text) {
    Dialogs::current().error(text);
}

QString CurrentErrorText() {
    try {
        // Rethrows the exception being handled to sort it by type; with none in flight this would
        // end the program. std::bad_alloc has to stand before its base std::exception.
        throw;
    } catch (const Error& error) {
        return error.text();
    } catch (const std::bad_alloc&) {
        return QStringLiteral("Out of memory.");
    } catch (const std::exception& error) {
        return QString::fromLocal8Bit(error.what());
    } catch (...) {
        return QStringLiteral("An unexpected error occurred.");
    }
}
