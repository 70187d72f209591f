/*
 * Builds the launcher-forms page and carries edits both ways between its controls and the form
 * held in the host's model. createFormsPage makes the tool bar and three tabs and has to run
 * before the rest, since it stores the host and creates the controls. showLauncherForms fills the
 * list, the form box and the controls from the model, with m_showingForm raised so that the change
 * signals this sets off save nothing. A change by the user runs a small handler that ends in
 * saveFormControls, which copies the controls into the model and has the host save all pages.
 * Colours take a shorter way: colorOf gives a reference straight into the model's form.
 */
#include "gui/configdlg/launcherformspage.h"

#include "core/app/fileimages.h"
#include "core/config/colornames.h"
#include "core/dialogs/dialogservice.h"
#include "gui/common/dialogrows.h"
#include "gui/common/formcolors.h"
#include "gui/configdlg/itemview.h"
#include "gui/configdlg/pagecontrols.h"
#include "gui/resources/menuimages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The swatch a colour button shows.
QIcon colorSwatch(qint32 color, const QPalette &palette)
{
    // The pixmap has the 40 by 16 size that the colour buttons use for their icons, so it is shown
    // unscaled. A number that yields no valid colour is painted in the palette's button colour,
    // which makes the swatch blend into its button.
    QPixmap swatch(40, 16);
    const QColor shown = colorFromNumber(color, palette);
    swatch.fill(shown.isValid() ? shown : palette.color(QPalette::Button));
    return QIcon(swatch);
}

} // namespace

// Returns the finished page without a parent, so the caller has to place it. The toolBar call
// writes the new buttons through the member addresses listed in `actions`, so the ToolButton
// members are null until then.
QWidget *LauncherFormsPage::createFormsPage(ConfigPageHost &host)
{
    // Stored before any tab is built: createFormContentTab takes the menu pictures from it and
    // createFormSettingsTab the largest width.
    m_host = &host;
    QWidget *pg = configPage(QStringLiteral("pgLauncherForms"));
    m_page = pg;
    QVBoxLayout *layout = pageLayout(pg, tr("Launcher Forms"));

    const ToolAction actions[] = {
        {&ToolButton23, "ToolButton23", QT_TRANSLATE_NOOP("ConfigToolBar", "Save form"),
         images::Configuration, [this] { ToolButton23Click(); }},
        {&ToolButton31, "ToolButton31", QT_TRANSLATE_NOOP("ConfigToolBar", "New form"), images::LauncherForm,
         [this] { ToolButton31Click(); }},
        {&ToolButton32, "ToolButton32", QT_TRANSLATE_NOOP("ConfigToolBar", "Delete form"), images::Exit,
         [this] { ToolButton32Click(); }},
    };
    QToolBar *bar = toolBar(host.menuImages(), QStringLiteral("tbLauncherForms"), actions);
    cboForms = namedControl<QComboBox>(bar, QStringLiteral("cboForms"), tr("Launcher form"));
    cboForms->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The bar's first action is the save button at this point, so inserting before it puts the
    // form box at the left end.
    bar->insertWidget(bar->actions().value(0), cboForms);
    // The form box ends a little before the tool bar's right end.
    bar->setContentsMargins(0, 0, 5, 0);
    // QComboBox emits activated only for a choice by the user, so the setCurrentIndex in
    // showLauncherForms doesn't come back here as a change of form.
    QObject::connect(cboForms, &QComboBox::activated, pg, [this] { cboFormsClick(); });
    layout->addWidget(bar);

    pcForms = namedControl<QTabWidget>(pg, QStringLiteral("pcForms"), tr("Form pages"));
    // The button list has to stay the first tab, as choosing, making or deleting a form returns to
    // index 0.
    pcForms->addTab(createFormContentTab(), tr("Form Content"));
    pcForms->addTab(createFormSettingsTab(), tr("Form Settings"));
    pcForms->addTab(createFormStyleTab(), tr("Form Style"));
    layout->addWidget(pcForms, 1);

    stFormsNotice =
        new QLabel(tr("Changes to existing and showing forms will not be reflected until form is closed and "
                      "re-opened!\nOr, experimentally you can click the \"Refresh\" button to reload the "
                      "launcher form.  This is an experimental feature!"),
                   pg);
    stFormsNotice->setObjectName(QStringLiteral("stFormsNotice"));
    // As tall as its wrapped lines need: a fixed height cut them.
    stFormsNotice->setWordWrap(true);
    QFont font = stFormsNotice->font();
    font.setBold(true);
    font.setItalic(true);
    stFormsNotice->setFont(font);
    stFormsNotice->setStyleSheet(QStringLiteral("QLabel { color: red; }"));
    layout->addWidget(stFormsNotice);
    return pg;
}

void LauncherFormsPage::orderFormsPageTabs()
{
    // The form box stands left of its buttons; a spin box and its scroll
    // bar share a row above the options.
    chainTabOrder({cboForms, ToolButton23, ToolButton31, ToolButton32});
    // Each chain is separate: this one ties the caption to the width pair and that pair to the
    // first option box. The boxes below were made in the order they are shown and need no entry.
    chainTabOrder({txtFormCaption, seWidth, sbFormWidth, chkFormStayOnTop});
    chainTabOrder({chkFormFlatButtons, seFormButtonHeight, sbButtonHeight, cbBackGround});
}

// Makes the tab with the list of the form's buttons. A double click on a cell does the same as the
// edit button, whichever column it hits.
QWidget *LauncherFormsPage::createFormContentTab()
{
    auto *tab = configPage(QStringLiteral("tsFormContent"));
    auto *layout = new QVBoxLayout(tab);
    const ToolAction actions[] = {
        {&ToolButton10, "ToolButton10", QT_TRANSLATE_NOOP("ConfigToolBar", "Add Button"), images::Generic,
         [this] { ToolButton10Click(); }},
        {&ToolButton15, "ToolButton15", QT_TRANSLATE_NOOP("ConfigToolBar", "Edit Button"),
         images::Configuration, [this] { ToolButton15Click(); }},
        {&ToolButton21, "ToolButton21", QT_TRANSLATE_NOOP("ConfigToolBar", "Delete selected buttons"),
         images::Exit, [this] { ToolButton21Click(); }},
    };
    layout->addWidget(toolBar(m_host->menuImages(), QStringLiteral("tbFormContent"), actions));
    lvForms = createItemView(QStringLiteral("lvForms"), tr("Buttons of the form"), tab);
    QObject::connect(lvForms, &QTableWidget::cellDoubleClicked, tab, [this] { ToolButton15Click(); });
    layout->addWidget(lvForms, 1);
    return tab;
}

// Makes the controls first, sets their ranges, and connects them last. The order matters:
// saveFormControls also reads controls that createFormStyleTab makes later, so a signal set off by
// setRange while connected would reach pointers that are still null.
QWidget *LauncherFormsPage::createFormSettingsTab()
{
    auto *tab = configPage(QStringLiteral("tsFormSettings"));
    auto *layout = new QVBoxLayout(tab);
    // Read once, when the page is built; a later change of the model's limit doesn't reach these
    // two ranges. Both controls need the same range, or one would clamp a value the other accepts.
    const int maxWidth = m_host->model().maxFormWidth;
    txtFormCaption = namedControl<QLineEdit>(tab, QStringLiteral("txtFormCaption"), tr("Caption"));
    seWidth = namedControl<QSpinBox>(tab, QStringLiteral("seWidth"), tr("Width"));
    seWidth->setFixedWidth(120);
    sbFormWidth = namedControl<QScrollBar>(tab, QStringLiteral("sbFormWidth"), tr("Width"));
    sbFormWidth->setOrientation(Qt::Horizontal);
    seWidth->setRange(formlimits::kMinWidth, maxWidth);
    sbFormWidth->setRange(formlimits::kMinWidth, maxWidth);
    chkFormStayOnTop =
        checkBox(QStringLiteral("chkFormStayOnTop"), tr("Stay On Top Of Other Windows ? "), tab);
    chkFormShowInTaskBar = checkBox(QStringLiteral("chkFormShowInTaskBar"), tr("Show in Task Bar?"), tab);
    chkFormShowMenuButton = checkBox(QStringLiteral("chkFormShowMenuButton"), tr("Show Menu Button ? "), tab);
    chkFormShowCloseButton =
        checkBox(QStringLiteral("chkFormShowCloseButton"), tr("Show Close Button ? "), tab);
    chkFormShowReloadButton =
        checkBox(QStringLiteral("chkFormShowReloadButton"), tr("Show Reload Button ? "), tab);
    chkFormHideCaptionBar =
        checkBox(QStringLiteral("chkFormHideCaptionBar"), tr("Hide The Caption Bar Entirely ? "), tab);
    chkFormHideCaptionBar->setToolTip(
        tr("Hiding the caption bar means you will not be able to move the launcher form at all!"));

    labelledGroup(
        layout, tr("General"), 160,
        {{tr("Caption : "), txtFormCaption}, {tr("Width : "), pairedControls(seWidth, sbFormWidth)}});
    labelledGroup(layout, tr("Options"), 160,
                  {{tr("Stay On Top : "), chkFormStayOnTop},
                   {tr("Taskbar : "), chkFormShowInTaskBar},
                   {tr("Menu Button : "), chkFormShowMenuButton},
                   {tr("Close Button : "), chkFormShowCloseButton},
                   {tr("Reload Button : "), chkFormShowReloadButton},
                   {tr("Caption Bar : "), chkFormHideCaptionBar}});
    layout->addStretch();

    // Unlike the check boxes' clicked, these three signals also fire when code sets the value.
    // That is why showForm needs its m_showingForm guard.
    QObject::connect(txtFormCaption, &QLineEdit::textChanged, tab, [this] { txtFormCaptionChange(); });
    QObject::connect(sbFormWidth, &QScrollBar::valueChanged, tab, [this] { sbFormWidthChange(); });
    QObject::connect(seWidth, &QSpinBox::valueChanged, tab, [this] { seWidthEditingDone(); });
    for (QCheckBox *box : {chkFormStayOnTop, chkFormShowInTaskBar, chkFormShowMenuButton,
                           chkFormShowCloseButton, chkFormShowReloadButton})
        QObject::connect(box, &QCheckBox::clicked, tab, [this] { chkFormStayOnTopClick(); });
    // Kept out of the loop above because this box also shows a warning when it is switched on.
    QObject::connect(chkFormHideCaptionBar, &QCheckBox::clicked, tab,
                     [this] { chkFormHideCaptionBarClick(); });
    return tab;
}

// Makes the style tab, the last one built. As on the settings tab the number controls are
// connected only after their ranges are set, so building the page saves nothing.
QWidget *LauncherFormsPage::createFormStyleTab()
{
    auto *tab = configPage(QStringLiteral("tsFormStyle"));
    auto *layout = new QVBoxLayout(tab);
    chkFormFlatButtons = checkBox(QStringLiteral("chkFormFlatButtons"), tr("Show Flat Buttons ? "), tab);
    seFormButtonHeight =
        namedControl<QSpinBox>(tab, QStringLiteral("seFormButtonHeight"), tr("Button Height"));
    sbButtonHeight = namedControl<QScrollBar>(tab, QStringLiteral("sbButtonHeight"), tr("Button Height"));
    sbButtonHeight->setOrientation(Qt::Horizontal);
    seFormButtonHeight->setRange(formlimits::kMinButtonHeight, formlimits::kMaxButtonHeight);
    sbButtonHeight->setRange(formlimits::kMinButtonHeight, formlimits::kMaxButtonHeight);
    // The inner lambda takes `button` by value, because the local pointer is gone by the time of a
    // click. One handler then serves the four colour buttons and tells them apart by that pointer.
    const auto colorButton = [&](const char *name, const QString &accessibleName) {
        auto *button = namedControl<QToolButton>(tab, QString::fromLatin1(name), accessibleName);
        button->setIconSize(QSize(40, 16));
        QObject::connect(button, &QToolButton::clicked, tab, [this, button] { colorButtonClick(button); });
        return button;
    };
    cbBackGround = colorButton("cbBackGround", tr("Form BG Color"));
    cbForeColor = colorButton("cbForeColor", tr("Form FG Color"));
    cbCaptionBackground = colorButton("cbCaptionBackground", tr("Caption BG Color"));
    cbCaptionForeColor = colorButton("cbCaptionForeColor", tr("Caption FG Color"));
    seFormFontSize = namedControl<QSpinBox>(tab, QStringLiteral("seFormFontSize"), tr("Font Size"));
    seFormFontSize->setRange(formlimits::kMinFontSize, formlimits::kMaxFontSize);

    labelledGroup(layout, tr("Buttons"), 160,
                  {{tr("Button Style : "), chkFormFlatButtons},
                   {tr("Button Height : "), pairedControls(seFormButtonHeight, sbButtonHeight)}});
    labelledGroup(layout, tr("Color Scheme"), 160,
                  {{tr("Form BG Color : "), cbBackGround},
                   {tr("Form FG Color : "), cbForeColor},
                   {tr("Caption BG Color : "), cbCaptionBackground},
                   {tr("Caption FG Color : "), cbCaptionForeColor}});
    labelledGroup(layout, tr("Other"), 160, {{tr("Font Size : "), seFormFontSize}});
    layout->addStretch();

    QObject::connect(chkFormFlatButtons, &QCheckBox::clicked, tab, [this] { chkFormStayOnTopClick(); });
    QObject::connect(sbButtonHeight, &QScrollBar::valueChanged, tab, [this] { sbButtonHeightChange(); });
    QObject::connect(seFormButtonHeight, &QSpinBox::valueChanged, tab,
                     [this] { seFormButtonHeightEditingDone(); });
    // Shares the caption's handler, which does nothing but save.
    QObject::connect(seFormFontSize, &QSpinBox::valueChanged, tab, [this] { txtFormCaptionChange(); });
    return tab;
}

// The entries go in before the index, since an index set on the old entries could pick the wrong
// form or none.
void LauncherFormsPage::showLauncherForms(const ConfigDialogModel &model)
{
    fillItemView(lvForms, model.rows(List::FormButtons), m_host->menuImages());
    setItems(cboForms, model.forms);
    cboForms->setCurrentIndex(model.shownForm);
    showForm(model.form);
}

// `f` has to be the form of the host's own model: the plain values are read from `f`, but the
// colours come through colorOf, which looks in m_host->model().
void LauncherFormsPage::showForm(const FormSettings &f)
{
    // Lowered again on the last line. A return added in between would leave it raised, and
    // saveFormControls would then ignore the user's changes.
    m_showingForm = true;
    // Text set only when it differs, so the cursor stays where the user types.
    if (txtFormCaption->text() != f.caption)
        txtFormCaption->setText(f.caption);
    // Setting the spin box already moves the scroll bar through seWidthEditingDone, whose save is
    // held back by the flag. Both controls clamp to their range, so a width outside it is shown as
    // the nearest limit while the model keeps its own number until the next save copies the shown
    // one.
    seWidth->setValue(f.width);
    sbFormWidth->setValue(f.width);
    chkFormStayOnTop->setChecked(f.stayOnTop);
    chkFormShowInTaskBar->setChecked(f.showTaskBar);
    chkFormShowMenuButton->setChecked(f.showMenuButton);
    chkFormShowCloseButton->setChecked(f.showCloseButton);
    chkFormShowReloadButton->setChecked(f.showReloadButton);
    chkFormHideCaptionBar->setChecked(f.hideCaption);
    chkFormFlatButtons->setChecked(f.flatButtons);
    seFormButtonHeight->setValue(f.buttonHeight);
    sbButtonHeight->setValue(f.buttonHeight);
    // The colours have no control that holds their value; swatch and tooltip only picture the
    // number in the model.
    for (QToolButton *button : {cbBackGround, cbForeColor, cbCaptionBackground, cbCaptionForeColor}) {
        const qint32 color = colorOf(button);
        button->setIcon(colorSwatch(color, m_page->palette()));
        button->setToolTip(colornames::toText(color));
    }
    seFormFontSize->setValue(f.fontSize);
    m_showingForm = false;
}

// Ties each colour button to its field in the model. Returning a reference lets showForm read and
// colorButtonClick write through the same mapping. A button that matches none of the three tests
// gets the background colour, so a fifth colour button would need its own test here.
qint32 &LauncherFormsPage::colorOf(QToolButton *button)
{
    FormSettings &f = m_host->model().form;
    if (button == cbForeColor)
        return f.color;
    if (button == cbCaptionBackground)
        return f.captionBgColor;
    if (button == cbCaptionForeColor)
        return f.captionFontColor;
    return f.bgColor;
}

// Switches to another form. With no entry chosen the index is -1 and nothing happens; otherwise
// the button list comes to the front and the model changes forms inside the host's act.
void LauncherFormsPage::cboFormsClick()
{
    const int index = cboForms->currentIndex();
    if (index < 0)
        return;
    pcForms->setCurrentIndex(0);
    m_host->act([&] { m_host->model().cboFormsClick(index); });
}

void LauncherFormsPage::ToolButton23Click()
{
    m_host->SaveAllPages();
}

// Pages are saved before the name is asked for, so pending edits are kept even when the prompt is
// cancelled. No answer and an empty name both end the method there, with the current tab left as
// it was.
void LauncherFormsPage::ToolButton31Click()
{
    m_host->SaveAllPages();
    DialogService &dialogs = m_host->dialogs();
    const std::optional<QString> typed =
        dialogs.inputText(QStringLiteral("quillTray"), tr("Enter a name for the form:"), QString());
    if (!typed || typed->isEmpty())
        return;
    pcForms->setCurrentIndex(0);
    // Filled in by the lambda and read right after act returns, so this relies on act running the
    // lambda before it comes back. Only Exists leads to a message.
    ConfigDialogModel::NewForm made = ConfigDialogModel::NewForm::Ignored;
    m_host->act([&] { made = m_host->model().newForm(*typed); });
    if (made == ConfigDialogModel::NewForm::Exists)
        dialogs.showWarning(QStringLiteral("quillTray"), tr("That form already exists!"));
}

// Deletes the shown form after a question; without a shown form there is no question. The first
// tab comes to the front before the answer is known.
void LauncherFormsPage::ToolButton32Click()
{
    ConfigDialogModel &model = m_host->model();
    const QString name = model.shownFormName();
    if (name.isEmpty())
        return;
    pcForms->setCurrentIndex(0);
    const bool yes = m_host->dialogs().askYesNo(tr("Are you sure you want to delete %1 ?").arg(name)) ==
                     DialogService::Yes;
    // Both answers pass through act: Yes deletes the form, anything else saves all pages and
    // leaves the form in place.
    m_host->act([&] {
        if (yes)
            model.deleteForm();
        else
            model.SaveAllPages();
    });
}

void LauncherFormsPage::ToolButton10Click()
{
    m_host->addItem(List::FormButtons, true);
}

void LauncherFormsPage::ToolButton15Click()
{
    m_host->editItem(List::FormButtons, false);
}

// With no row selected the host isn't called at all.
void LauncherFormsPage::ToolButton21Click()
{
    if (!selectedRows(lvForms).isEmpty())
        m_host->deleteSelectedRows(List::FormButtons);
}

// Copies the controls of both the settings and the style tab, whichever of them changed, so all
// have to show the current form beforehand. The colours are missing here on purpose of the design:
// colorButtonClick has already put them into the model.
void LauncherFormsPage::saveFormControls()
{
    if (m_showingForm)
        return;
    FormSettings &f = m_host->model().form;
    f.caption = txtFormCaption->text();
    // Width is read from the scroll bar but button height from the spin box. Either will do only
    // because the handlers of a pair set the partner before they call this method.
    f.width = sbFormWidth->value();
    f.stayOnTop = chkFormStayOnTop->isChecked();
    f.showTaskBar = chkFormShowInTaskBar->isChecked();
    f.showMenuButton = chkFormShowMenuButton->isChecked();
    f.showCloseButton = chkFormShowCloseButton->isChecked();
    f.showReloadButton = chkFormShowReloadButton->isChecked();
    f.hideCaption = chkFormHideCaptionBar->isChecked();
    f.flatButtons = chkFormFlatButtons->isChecked();
    f.buttonHeight = seFormButtonHeight->value();
    f.fontSize = seFormFontSize->value();
    m_host->SaveAllPages();
}

// Runs for each change of the caption text, so typing a five-letter word saves five times. The
// font size box uses it too.
void LauncherFormsPage::txtFormCaptionChange()
{
    saveFormControls();
}

// Shared by five of the option boxes and the flat-buttons box; it needn't know which was clicked,
// since the save reads them all.
void LauncherFormsPage::chkFormStayOnTopClick()
{
    saveFormControls();
}

// The choice is saved before the warning appears, and the warning offers no way back: it only
// informs. Clearing the box gives no message.
void LauncherFormsPage::chkFormHideCaptionBarClick()
{
    saveFormControls();
    if (chkFormHideCaptionBar->isChecked())
        m_host->dialogs().showWarning(QStringLiteral("quillTray"),
                                      tr("Hiding the caption bar makes it so you cannot move the form!"));
}

// Copies the bar's value to the spin box, then saves. Without the blocker the spin box would
// answer with seWidthEditingDone, and one move of the bar would save twice.
void LauncherFormsPage::sbFormWidthChange()
{
    const QSignalBlocker quiet(seWidth);
    seWidth->setValue(sbFormWidth->value());
    saveFormControls();
}

// Connected to valueChanged, so it runs for every new value and not just when editing ends. The
// bar has to be set before the save, because the width is read from it: if the box goes from 300
// to 310, saving first would store 300 again.
void LauncherFormsPage::seWidthEditingDone()
{
    const QSignalBlocker quiet(sbFormWidth);
    sbFormWidth->setValue(seWidth->value());
    saveFormControls();
}

// The spin box is the one saveFormControls reads for the height, so it has to take the bar's value
// before the save.
void LauncherFormsPage::sbButtonHeightChange()
{
    const QSignalBlocker quiet(seFormButtonHeight);
    seFormButtonHeight->setValue(sbButtonHeight->value());
    saveFormControls();
}

// Mirror of sbButtonHeightChange. The blocker lasts until the method returns, so it covers the
// save as well.
void LauncherFormsPage::seFormButtonHeightEditingDone()
{
    const QSignalBlocker quiet(sbButtonHeight);
    sbButtonHeight->setValue(seFormButtonHeight->value());
    saveFormControls();
}

// Opens the chooser on the button's present colour, or on opaque black (alpha FF, the rest zero)
// when the number gives no valid colour. A cancelled chooser leaves the model's colour alone,
// though the save still runs. The swatch isn't redrawn here; that happens in showForm.
void LauncherFormsPage::colorButtonClick(QToolButton *button)
{
    const QColor shown = colorFromNumber(colorOf(button), m_page->palette());
    if (const std::optional<quint32> chosen =
            m_host->dialogs().chooseColor(shown.isValid() ? shown.rgba() : 0xFF000000))
        colorOf(button) = colorNumberFromRgb(*chosen);
    saveFormControls();
}
