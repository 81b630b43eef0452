#pragma once

#include <QString>

#include <optional>

// The refusal of the search command when the variable list has no current variable:
// "Please select a variable first!"; nullopt when a variable is selected.
std::optional<QString> SearchRefusal(bool variableSelected);

// The text of the normal search's error box for a failed query: "Error executing SQL
// statement.", a lone carriage return (character 13), "Error: " and the error's message.
QString SearchErrorText(const QString& message);
