#pragma once

#include <QString>

#include <optional>

// The DIM_INST_UID of the measure of implied emission factors (IEF).
QString IefMeasureUid();

// The NCV factor of the main fuel type that a classification instance stands for,
// recognised by its own DIM_INST_UID or else its parent instance's. The five fuel
// types are tested in a fixed order and a later match wins; nullopt when none
// matches. Identifiers are compared exactly, in their braced upper-case form.
std::optional<double> MainFuelNcvFactor(const QString& classificationUid, const QString& parentUid);
