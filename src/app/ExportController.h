#pragma once

#include <QObject>

class QAction;
class QMenu;
class SearchSession;
class FeatureHost;
class Tdm;
struct FeatureFrame;

// File > Export... (Ctrl+E), Save search..., Open search... (Ctrl+Shift+O) and Copy with
// context (Ctrl+Shift+C): the result view and the search it shows handed to the export
// layer, and a saved search opened and run in the window. Export is offered while the
// result view shows a search's rows.
class ExportController : public QObject {
    Q_OBJECT
public:
    explicit ExportController(const FeatureFrame& frame);

    void Export1Click();
    void SaveSearch1Click();
    void OpenSearch1Click();
    void CopyWithContext1Click();
    bool hasExportableResult() const;

private:
    FeatureHost& host_;
    SearchSession& session_;
    Tdm* data_;

    QAction* Export1 = nullptr;
    QAction* SaveSearch1 = nullptr;
    QAction* OpenSearch1 = nullptr;
    QAction* CopyWithContext1 = nullptr;
};
