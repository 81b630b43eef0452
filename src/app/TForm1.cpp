#include "app/TForm1.h"

#include "app/DesignPanel.h"
#include "app/ErrorReport.h"
#include "app/SearchSession.h"
#include "app/TfrmOptions.h"
#include "database/Tdm.h"
#include "widgets/DataGrid.h"
#include "widgets/DataTree.h"
#include "widgets/KeptContents.h"

#include <QAbstractItemView>
#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>

TForm1* Form1 = nullptr;

namespace {

// The arrangement as designed, in pixels at the design font: the tree panel keeps its
// width, the variable list and the filter panel widen, the result area takes the rest.
constexpr int treeWidth = 369;
constexpr int treeHeight = 289;
constexpr int minimumTreeWidth = 160;
constexpr int variableListHeight = 185;
constexpr int filterPanelHeight = 105;
constexpr int resultAreaGap = 7;
constexpr int treeHandleWidth = 4;
constexpr int filterListWidth = 137;
constexpr int filterListVisibleItems = 16;

QFrame* makePanel(const QString& name, QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    return panel;
}

QComboBox* makeFilterList(const QString& name, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setMinimumWidth(filterListWidth);
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The drop-down opens below the list with a few items and a scroll bar, as desktop
    // drop-downs do; the style's own popup would cover the whole screen height with a
    // long party list and ignore the number of visible items.
    list->setStyleSheet(QStringLiteral("combobox-popup: 0;"));
    list->setMaxVisibleItems(filterListVisibleItems);
    list->view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return list;
}

QLabel* makeLabel(const QString& name, const QString& caption, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    return label;
}

// Hidden controls keep their place, so nothing moves when a search mode shows them.
void keepPlaceWhenHidden(QWidget* widget) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

// The options every run starts with, for a window given none.
const DisplayOptions& startOptions() {
    static const DisplayOptions options;
    return options;
}

} // namespace

QString TForm1::designCaption() {
    return QStringLiteral("Talvenor v3.1");
}

TForm1::TForm1(Tdm* dataModule, const DisplayOptions* options, QWidget* parent)
    : QMainWindow(parent), dataModule_(dataModule),
      options_(options != nullptr ? options : &startOptions()) {
    Form1 = this;
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(designCaption());
    session_ = std::make_unique<SearchSession>(dataModule_ ? &dataModule_->qSearch : nullptr, this);
    buildPanels();
    buildFilterPanel();
    buildMenu();
    buildNavigation();
    focusOrder_ = {dxDBTreeList1, grVars->view(), cbParty,  cbInvYear,
                   cbSubmYear,    cbUnit,         chkCO2eq, btSearch};
    buildFeatures();
    chainFocusOrder();
    // The designed client size, in the middle of the screen, until the window is
    // maximised; never smaller than its contents need in the current font.
    resize(QSize(820, 555 + menuBar()->sizeHint().height() + statusBar()->sizeHint().height())
               .expandedTo(minimumSizeHint()));
    startSplittersAtDesignSizes();
    move(screen()->availableGeometry().center() - rect().center());
}

void TForm1::startSplittersAtDesignSizes() {
    // The tree at its designed width, the upper part as high as its panels ask; the
    // rest of the window goes to the list and the result area.
    const QSize client = centralWidget()->sizeHint().expandedTo(
        size() - QSize(0, menuBar()->sizeHint().height() + statusBar()->sizeHint().height()));
    const int tree = navigationPanel->sizeHint().width();
    treeSplitter->setSizes({tree, client.width() - tree - treeSplitter->handleWidth()});
    const int upper = treeSplitter->sizeHint().height();
    resultSplitter->setSizes({upper, client.height() - upper - resultSplitter->handleWidth()});
}

TForm1::~TForm1() {
    if (Form1 == this)
        Form1 = nullptr;
    // The features go first, while the controls they listen to are whole.
    while (!features_.empty())
        features_.pop_back();
}

QFrame* TForm1::ResultView() const {
    return session_->resultView();
}

int TForm1::PartyCount() const {
    return session_->gridPartyCount();
}

void TForm1::buildPanels() {
    // Two splitters, so that the user can widen the tree for long captions and give the
    // variable list or the result area more room: the tree | the list and the filter
    // panel; and that upper part | the result area. Both start at the design sizes, and
    // a larger window goes to the list and the result area.
    resultSplitter = new QSplitter(Qt::Vertical, this);
    resultSplitter->setObjectName(QStringLiteral("resultSplitter"));
    resultSplitter->setChildrenCollapsible(false);
    resultSplitter->setHandleWidth(resultAreaGap);
    // Its children keep their places from the top when it is resized (the chart dock
    // opening below it): only what moved or changed size is painted again, not the tree,
    // the list and the filter panel above the result area.
    KeepContentsWhenResized(*resultSplitter);
    setCentralWidget(resultSplitter);

    treeSplitter = new QSplitter(Qt::Horizontal, resultSplitter);
    treeSplitter->setObjectName(QStringLiteral("treeSplitter"));
    treeSplitter->setChildrenCollapsible(false);
    treeSplitter->setHandleWidth(treeHandleWidth);

    // On a screen too narrow for the whole window the tree gives up some of its width
    // rather than push the filter panel off the screen.
    navigationPanel = new DesignPanel(QSize(treeWidth, treeHeight), treeSplitter);
    navigationPanel->setObjectName(QStringLiteral("Panel1"));
    navigationPanel->setMinimumSize(minimumTreeWidth, treeHeight);
    (new QVBoxLayout(navigationPanel))->setContentsMargins(0, 0, 0, 0);

    auto* rightSide = new QWidget(treeSplitter);
    variablePanel = makePanel(QStringLiteral("Panel2"), rightSide);
    variablePanel->setMinimumHeight(variableListHeight);
    (new QVBoxLayout(variablePanel))->setContentsMargins(0, 0, 0, 0);

    filterPanel = makePanel(QStringLiteral("Panel4"), rightSide);
    filterPanel->setMinimumHeight(filterPanelHeight);
    filterPanel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    auto* rightColumn = new QVBoxLayout(rightSide);
    rightColumn->setContentsMargins(0, 0, 0, 0);
    rightColumn->setSpacing(0);
    rightColumn->addWidget(variablePanel, 1);
    rightColumn->addWidget(filterPanel);

    resultPanel = makePanel(QStringLiteral("Panel3"), resultSplitter);
    KeepContentsWhenResized(*resultPanel);
    (new QVBoxLayout(resultPanel))->setContentsMargins(0, 0, 0, 0);

    treeSplitter->setStretchFactor(0, 0);
    treeSplitter->setStretchFactor(1, 1);
    resultSplitter->setStretchFactor(0, 0);
    resultSplitter->setStretchFactor(1, 1);
}

void TForm1::buildFilterPanel() {
    partyLabel = makeLabel(QStringLiteral("Label7"), QStringLiteral("Party"), filterPanel);
    cbParty = makeFilterList(QStringLiteral("cbParty"), filterPanel);
    lblInvYear =
        makeLabel(QStringLiteral("lblInvYear"), QStringLiteral("Inventory year"), filterPanel);
    cbInvYear = makeFilterList(QStringLiteral("cbInvYear"), filterPanel);
    submissionYearLabel =
        makeLabel(QStringLiteral("Label18"), QStringLiteral("Submission year"), filterPanel);
    cbSubmYear = makeFilterList(QStringLiteral("cbSubmYear"), filterPanel);
    lblUnit = makeLabel(QStringLiteral("lblUnit"), QStringLiteral("Unit"), filterPanel);
    cbUnit = makeFilterList(QStringLiteral("cbUnit"), filterPanel);

    btSearch = new QPushButton(QStringLiteral("Search"), filterPanel);
    btSearch->setObjectName(QStringLiteral("btSearch"));
    QFont bold = btSearch->font();
    bold.setBold(true);
    btSearch->setFont(bold);
    btSearch->setMinimumSize(129, 33);

    chkCO2eq = new QCheckBox(QStringLiteral("in CO2-eq"), filterPanel);
    chkCO2eq->setObjectName(QStringLiteral("chkCO2eq"));

    partyLabel->setBuddy(cbParty);
    lblInvYear->setBuddy(cbInvYear);
    submissionYearLabel->setBuddy(cbSubmYear);
    lblUnit->setBuddy(cbUnit);

    for (QWidget* widget : {static_cast<QWidget*>(lblUnit), static_cast<QWidget*>(cbUnit),
                            static_cast<QWidget*>(chkCO2eq)}) {
        keepPlaceWhenHidden(widget);
        widget->hide();
    }

    auto* grid = new QGridLayout(filterPanel);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setHorizontalSpacing(7);
    grid->setVerticalSpacing(2);
    grid->addWidget(partyLabel, 0, 0);
    grid->addWidget(lblInvYear, 0, 1);
    grid->addWidget(cbParty, 1, 0);
    grid->addWidget(cbInvYear, 1, 1);
    grid->addWidget(btSearch, 0, 2, 2, 1, Qt::AlignVCenter);
    grid->addWidget(submissionYearLabel, 2, 0);
    grid->addWidget(lblUnit, 2, 1);
    grid->addWidget(cbSubmYear, 3, 0);
    grid->addWidget(cbUnit, 3, 1);
    grid->addWidget(chkCO2eq, 3, 2);
    grid->setRowMinimumHeight(2, 18);
    // The search column's slack makes room for the tree splitter's handle at the design
    // width.
    grid->setColumnMinimumWidth(2, 129 + 8 - treeHandleWidth);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(4, 1);
    // Never lower than its controls need in the current font, whatever the splitter.
    filterPanel->setMinimumHeight(std::max(filterPanelHeight, grid->minimumSize().height()));
    // The search column stands a little apart from the two lists.
    grid->setColumnMinimumWidth(1, filterListWidth + 8);
}

namespace {

QWidget* focusTargetOf(QWidget* widget) {
    while (widget->focusProxy() != nullptr)
        widget = widget->focusProxy();
    return widget;
}

// The widget's own controls that Tab can reach, in the order of the focus chain.
QList<QWidget*> focusableIn(QWidget* widget) {
    QList<QWidget*> controls;
    for (QWidget* next = widget->nextInFocusChain(); next != widget && widget->isAncestorOf(next);
         next = next->nextInFocusChain())
        if (next->focusPolicy() & Qt::TabFocus)
            controls << next;
    return controls;
}

} // namespace

void TForm1::addToFocusOrderBefore(QWidget* neighbour, const QList<QWidget*>& widgets) {
    const qsizetype at = focusOrder_.indexOf(neighbour);
    for (qsizetype i = 0; i < widgets.size(); ++i)
        focusOrder_.insert(at < 0 ? focusOrder_.size() : at + i, widgets[i]);
}

void TForm1::addToFocusOrderAfter(QWidget* neighbour, const QList<QWidget*>& widgets) {
    const qsizetype at = focusOrder_.indexOf(neighbour);
    addToFocusOrderBefore(at < 0 || at + 1 == focusOrder_.size() ? nullptr : focusOrder_[at + 1],
                          widgets);
}

void TForm1::addToFocusOrderAfterResult(QWidget* pane) {
    // Tab goes round: after the result view come the panes, then the tree. The panes'
    // controls go before the tree's place in the chain, so that every later result view,
    // made at the chain's end, still comes before them.
    QWidget* anchor = dxDBTreeList1->previousInFocusChain();
    while (anchor != dxDBTreeList1 && anchor->focusPolicy() == Qt::NoFocus)
        anchor = anchor->previousInFocusChain();
    for (QWidget* control : focusableIn(pane)) {
        setTabOrder(anchor, control);
        anchor = control;
    }
}

void TForm1::chainFocusOrder() {
    // One cycle both ways: tree, the variable filter box, variable list (or the
    // catalogue's matches), the filters, Search, the result view, and round to the tree.
    // Hidden or disabled boxes are passed over by Tab itself.
    QList<QWidget*> order = focusOrder_;
    if (ResultView() != nullptr)
        order << ResultView();
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(focusTargetOf(order[i - 1]), focusTargetOf(order[i]));
}

void TForm1::buildMenu() {
    File1 = menuBar()->addMenu(QStringLiteral("&File"));
    File1->setObjectName(QStringLiteral("File1"));
    Exit1 = File1->addAction(QStringLiteral("E&xit"));
    Exit1->setObjectName(QStringLiteral("Exit1"));
    Exit1->setShortcut(QKeySequence::Quit);

    Searchmode1 = menuBar()->addMenu(QStringLiteral("&Search mode"));
    Searchmode1->setObjectName(QStringLiteral("Searchmode1"));
    searchModeGroup = new QActionGroup(this);
    searchModeGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    Normal1 = Searchmode1->addAction(QStringLiteral("&Normal"));
    Normal1->setObjectName(QStringLiteral("Normal1"));
    Timeseries1 = Searchmode1->addAction(QStringLiteral("&Time series"));
    Timeseries1->setObjectName(QStringLiteral("Timeseries1"));
    for (QAction* item : {Normal1, Timeseries1}) {
        item->setCheckable(true);
        searchModeGroup->addAction(item);
    }
    Normal1->setChecked(true);

    toolsMenu = menuBar()->addMenu(QStringLiteral("&Tools"));
    toolsMenu->setObjectName(QStringLiteral("ools1"));
    Options1 = toolsMenu->addAction(QStringLiteral("&Options"));
    Options1->setObjectName(QStringLiteral("Options1"));

    connect(Exit1, &QAction::triggered, this, Guarded([this] { Exit1Click(); }));
    connect(Options1, &QAction::triggered, this, Guarded([this] { Options1Click(); }));
    connectSearchModes();
}

void TForm1::Exit1Click() {
    close();
}

void TForm1::Options1Click() {
    emit optionsRequested();
}

void TForm1::setResultView(QFrame* view) {
    delete session_->resultView();
    if (view != nullptr) {
        view->setParent(resultPanel);
        resultPanel->layout()->addWidget(view);
    }
    session_->setResultView(view);
    if (view == nullptr)
        return;
    chainFocusOrder();
    view->show();
}
