#pragma once

#include <QObject>

class QAction;
class QMenu;
class Tdm;
struct FeatureFrame;

// Help > About Talvenor: the program's version, the database file it reads with its size,
// date and number of records, and the versions of the libraries in use.
class AboutController : public QObject {
    Q_OBJECT
public:
    explicit AboutController(const FeatureFrame& frame);

    void About1Click();

private:
    Tdm* data_;
    QMenu* Help1 = nullptr;
    QAction* About1 = nullptr;
};
