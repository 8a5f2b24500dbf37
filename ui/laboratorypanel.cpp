// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "ui/laboratorypanel.h"

#include "effects/laboratoryworking.h"
#include "effects/workingwords.h"
#include "effects/laboratorywords.h"
#include "ui/accessibility.h"
#include "ui/picturebox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// `preset.name` is the source text; it is looked up in the "Laboratory" context, the same one
// presetChosen uses for the preset's line, not in this panel's own `tr` context.
QString presetName(const GridPresetDescription &preset)
{
    return QCoreApplication::translate("Laboratory", preset.name);
}

// Writes a weight with at most 12 significant digits, so 0.5 stays short. weightsEdited parses
// this text again and compares it exactly, so a preset's weight has to survive 12 digits to be
// recognised as that preset's.
QString weightText(double w)
{
    return QLocale().toString(w, 'g', 12);
}

// The boxes of a grid's weights, 5 x 5 with those beyond `size` hidden.
QGridLayout *weightBoxes(std::array<QLineEdit *, 25> &boxes, const QString &name)
{
    // The layout is made without a parent: the caller adds it to a layout or sets it on a widget,
    // and that gives the boxes their parent too.
    auto *grid = new QGridLayout;
    grid->setSpacing(2);
    // All 25 boxes exist from the start, stored row by row with a fixed stride of 5: box 7 is row
    // 7 / 5 = 1, column 7 % 5 = 2, shown to the user as row 2, column 3. Changing the size hides
    // or shows boxes and does not move them.
    for (int i = 0; i < 25; ++i) {
        boxes[std::size_t(i)] = new QLineEdit(QStringLiteral("0"));
        // `name` must hold a %1 for the box's index: "laboratoryWeight%1" gives
        // "laboratoryWeight7" for box 7.
        boxes[std::size_t(i)]->setObjectName(name.arg(i));
        boxes[std::size_t(i)]->setAlignment(Qt::AlignRight);
        boxes[std::size_t(i)]->setMaximumWidth(52);
        boxes[std::size_t(i)]->setToolTip(QCoreApplication::translate("LaboratoryPanel", "Ağırlık: %1. satır, %2. sütun "
                                                                                         "(kesirli sayılar noktayla: 0.5)")
                                              .arg(i / 5 + 1)
                                              .arg(i % 5 + 1));
        // The two grids look alike to a screen reader, so the second one's boxes get a prefix. It
        // hangs on the word "Second" in the object name's pattern: renaming the pattern without
        // that word would drop the prefix.
        boxes[std::size_t(i)]->setAccessibleName(
            QCoreApplication::translate("LaboratoryPanel", "%1Ağırlık %2. satır, %3. sütun")
                .arg(name.contains(QLatin1String("Second")) ? QCoreApplication::translate("LaboratoryPanel", "İkinci ızgara: ") : QString())
                .arg(i / 5 + 1)
                .arg(i % 5 + 1));
        grid->addWidget(boxes[std::size_t(i)], i / 5, i % 5);
    }
    return grid;
}

// Copies a grid into the boxes. The grid's weights are packed `size` to a row, the boxes 5 to a
// row: in a 3 x 3 grid weight 5 is row 1, column 2 and goes to box 1 * 5 + 2 = 7. Boxes beyond the
// grid's size keep their text. Each text that changes emits textChanged, so filling the first grid
// calls weightsEdited while the grid is half old, half new.
void fillBoxes(std::array<QLineEdit *, 25> &boxes, const LaboratoryGrid &grid)
{
    for (int i = 0; i < grid.count(); ++i) {
        const int row = i / grid.size, column = i % grid.size;
        boxes[std::size_t(row * 5 + column)]->setText(weightText(grid.weights[std::size_t(i)]));
    }
}

} // namespace

// Builds the controls, then connects them, then sets the starting state by calling the slots
// itself. The combo boxes take their first index while they are filled, before any connection
// exists, so without those calls the preset lists would be empty and the enabled states unset.
LaboratoryPanel::LaboratoryPanel(const ImageWorkspace &workspace, PictureBox &original, PictureBox &processed, QWidget *parent)
    : QWidget(parent), workspace_(workspace), original_(original), processed_(processed)
{
    setObjectName(QStringLiteral("laboratoryPanel"));
    // The controls scroll where the panel is short (1024 x 768); "Uygula",
    // its message and the working stay in view under them.
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area takes no focus of its own, so Tab goes straight to the controls inside it.
    scroll->setFocusPolicy(Qt::NoFocus);
    auto *controls = new QWidget;
    auto *layout = new QVBoxLayout(controls);
    scroll->setWidget(controls);
    // Spare height is shared 4 to 1 between the scrolled controls and the working, which is added
    // with a stretch of 1 below.
    outer->addWidget(scroll, 4);

    auto *top = new QHBoxLayout;
    operation = new QComboBox;
    operation->setObjectName(QStringLiteral("laboratoryOperation"));
    operation->setAccessibleName(tr("İşlem"));
    // The items' order is part of the logic: operationChanged and requestedRun cast the current
    // index straight to LaboratoryOperation, so the order here must follow that enum's values.
    operation->addItems({tr("Izgara"), tr("Ortanca"), tr("Eşik kuralı")});
    gridSize = new QComboBox;
    gridSize->setObjectName(QStringLiteral("laboratoryGridSize"));
    gridSize->setAccessibleName(tr("Izgaranın büyüklüğü"));
    // Index 1 is read as size 5 and anything else as 3, here and in the median's selector; another
    // size needs more than a new item.
    gridSize->addItems({QStringLiteral("3 × 3"), QStringLiteral("5 × 5")});
    operation->setToolTip(tr("İşlem: bir ızgara (ağırlıklı toplam), ortanca süzgeç ya da bir eşik kuralı"));
    gridSize->setToolTip(tr("Izgaranın büyüklüğü: 3 × 3 ya da 5 × 5"));
    top->addWidget(operation);
    top->addWidget(gridSize);
    // The median's size stands where the grid's does: one size selector in sight.
    medianSize = new QComboBox;
    medianSize->setObjectName(QStringLiteral("laboratoryMedianSize"));
    medianSize->setAccessibleName(tr("Ortanca süzgecin büyüklüğü"));
    medianSize->addItems({QStringLiteral("3 × 3"), QStringLiteral("5 × 5")});
    medianSize->setToolTip(tr("Ortanca: komşuluğun değerleri sıralanır, ortadaki alınır; 3 × 3 ya da 5 × 5"));
    top->addWidget(medianSize);
    top->addStretch();
    layout->addLayout(top);

    preset = new QComboBox;
    preset->setObjectName(QStringLiteral("laboratoryPreset"));
    preset->setAccessibleName(tr("Hazır ızgara"));
    preset->setToolTip(tr("Hazır ızgara: kutuları doldurur; altındaki satır ne yaptığını söyler"));
    presetLine = new QLabel;
    presetLine->setWordWrap(true);
    layout->addWidget(preset);
    layout->addWidget(presetLine);

    layout->addLayout(weightBoxes(weights, QStringLiteral("laboratoryWeight%1")));

    auto *form = new QFormLayout;
    divisor = new QLineEdit;
    divisor->setObjectName(QStringLiteral("laboratoryDivisor"));
    divisor->setPlaceholderText(tr("ağırlıkların toplamı (0 ise 1)"));
    offset = new QLineEdit(QStringLiteral("0"));
    offset->setObjectName(QStringLiteral("laboratoryOffset"));
    absolute = new QCheckBox(tr("Mutlak değer |toplam|"));
    absolute->setObjectName(QStringLiteral("laboratoryAbsolute"));
    divisor->setToolTip(tr("Bölen: ağırlıklı toplam buna bölünür; boşsa ağırlıkların toplamı (0 ise 1)"));
    offset->setToolTip(tr("Ekle: bölümden sonra her kanala eklenen tam sayı"));
    absolute->setToolTip(tr("Mutlak değer: toplamın işaretini atar (kenar ızgaralarının eksi yanları için)"));
    form->addRow(tr("Bölen:"), divisor);
    form->addRow(tr("Ekle:"), offset);
    form->addRow(absolute);
    secondGridOn = new QCheckBox(tr("İkinci ızgara:"));
    secondGridOn->setObjectName(QStringLiteral("laboratorySecondGridOn"));
    secondGridOn->setToolTip(tr("İkinci ızgara: iki ızgaranın sonuçları a ve b “Birleştir” ile birleştirilir (Sobel)"));
    secondGrid = new QComboBox;
    secondGrid->setObjectName(QStringLiteral("laboratorySecondGrid"));
    secondGrid->setAccessibleName(tr("İkinci hazır ızgara"));
    secondGrid->setToolTip(tr("Hazır bir ızgarayla ikinci ızgaranın kutularını doldurur."));
    form->addRow(secondGridOn, secondGrid);
    // The second grid's weights, typed as the first's; a preset fills them.
    auto *secondBoxes = new QWidget;
    secondBoxes->setObjectName(QStringLiteral("laboratorySecondWeights"));
    QGridLayout *second = weightBoxes(secondWeights, QStringLiteral("laboratorySecondWeight%1"));
    second->setContentsMargins(0, 0, 0, 0);
    secondBoxes->setLayout(second);
    // Shown while the second grid is on: the page keeps its room otherwise.
    secondBoxes->setVisible(false);
    form->addRow(secondBoxes);
    // Kept so that operationChanged can disable the second grid's 25 boxes through their parent.
    // Whether they are seen is a separate matter, decided by the check box's toggled signal below.
    secondBoxes_ = secondBoxes;
    connect(secondGridOn, &QCheckBox::toggled, secondBoxes, &QWidget::setVisible);
    combine = new QComboBox;
    combine->setObjectName(QStringLiteral("laboratoryCombine"));
    combine->setAccessibleName(tr("Birleştir"));
    // requestedRun reads index 1 as Combine::Sum and any other as Combine::Root.
    combine->addItems({tr("√(a² + b²)"), tr("|a| + |b|")});
    combine->setToolTip(tr("Birleştir: iki ızgaranın sonuçlarını birleştirme kuralı"));
    form->addRow(tr("Birleştir:"), combine);
    rule = new QLineEdit(QStringLiteral("R>120&G<80|B>200"));
    rule->setObjectName(QStringLiteral("laboratoryRule"));
    rule->setToolTip(tr("En çok üç koşul: R, G, B ya da GRI, < ya da > bir sayı; & (VE) önce bağlar, sonra | (VEYA)."));
    form->addRow(tr("Eşik kuralı:"), rule);
    ruleOnGrid = new QCheckBox(tr("Izgaranın sonucuna da uygula"));
    ruleOnGrid->setObjectName(QStringLiteral("laboratoryRuleOnGrid"));
    ruleOnGrid->setToolTip(tr("Eşik kuralı ızgaranın sonucuna da uygulanır"));
    form->addRow(ruleOnGrid);
    layout->addLayout(form);

    auto *noise = new QHBoxLayout;
    noisePercent = new QLineEdit(QStringLiteral("5"));
    noisePercent->setObjectName(QStringLiteral("laboratoryNoisePercent"));
    noisePercent->setMaximumWidth(44);
    noisePercent->setToolTip(tr("Gürültü %: piksellerin yüzde kaçının tuz-biber (siyah ya da beyaz) olacağı"));
    // The number is drawn once when the panel is built, but no noise is made from it until
    // "Gürültü ekle" is clicked.
    seed = new QLineEdit(QString::number(freshNoiseSeed()));
    seed->setObjectName(QStringLiteral("laboratorySeed"));
    seed->setMaximumWidth(64);
    seed->setToolTip(tr("Aynı sayı aynı gürültüyü verir: sınıfa söyleyin."));
    newSeed = new QPushButton(tr("Yeni sayı"));
    newSeed->setObjectName(QStringLiteral("laboratoryNewSeed"));
    newSeed->setToolTip(tr("Yeni sayı: başka bir gürültü için yeni bir sayı"));
    auto *noiseLabel = new QLabel(tr("Gürültü %"));
    auto *seedLabel = new QLabel(tr("sayı"));
    noiseLabel->setBuddy(noisePercent);
    seedLabel->setBuddy(seed);
    seed->setAccessibleName(tr("Gürültü sayısı"));
    noise->addWidget(noiseLabel);
    noise->addWidget(noisePercent);
    noise->addWidget(seedLabel);
    noise->addWidget(seed);
    noise->addWidget(newSeed);
    layout->addLayout(noise);
    auto *noiseButtons = new QHBoxLayout;
    addNoise = new QPushButton(tr("Gürültü ekle"));
    addNoise->setObjectName(QStringLiteral("laboratoryAddNoise"));
    removeNoise = new QPushButton(tr("Gürültüyü kaldır"));
    removeNoise->setObjectName(QStringLiteral("laboratoryRemoveNoise"));
    addNoise->setToolTip(tr("Gürültü ekle: deney tuz-biber gürültülü resmi okur (çalışma alanı değişmez)"));
    removeNoise->setToolTip(tr("Gürültüyü kaldır: deney yeniden resmin kendi değerlerini okur"));
    removeNoise->setEnabled(false);
    noiseButtons->addWidget(addNoise);
    noiseButtons->addWidget(removeNoise);
    layout->addLayout(noiseButtons);

    apply = new QPushButton(tr("Uygula"));
    apply->setObjectName(QStringLiteral("laboratoryApply"));
    apply->setToolTip(tr("Uygula: deneyi işlenmiş fotoğrafa çizer"));
    QFont bold = apply->font();
    bold.setBold(true);
    apply->setFont(bold);
    outer->addWidget(apply);
    message = new QLabel;
    message->setObjectName(QStringLiteral("laboratoryMessage"));
    message->setWordWrap(true);
    message->setStyleSheet(QStringLiteral("color: #b00000"));
    outer->addWidget(message);
    working = new QPlainTextEdit;
    working->setObjectName(QStringLiteral("laboratoryWorking"));
    working->setReadOnly(true);
    readableFromItsStart(working, tr("Deneyin hesabı"));
    working->setPlaceholderText(tr("Uygulayın, sonra bir piksele tıklayın: hesabı burada adım adım görün."));
    working->setMinimumHeight(90);
    layout->addStretch();
    outer->addWidget(working, 1);

    connect(apply, &QPushButton::clicked, this, &LaboratoryPanel::applyClick);
    // `activated` comes from the user's choice alone, not from setCurrentIndex. The code can
    // therefore refill a list or clear its selection without overwriting the weights in the boxes.
    connect(preset, &QComboBox::activated, this, &LaboratoryPanel::presetChosen);
    connect(secondGrid, &QComboBox::activated, this, &LaboratoryPanel::secondPresetChosen);
    // `currentIndexChanged` also answers changes made by code, and fillGrid relies on that:
    // setting another size there rebuilds the boxes and the lists before it goes on.
    connect(gridSize, &QComboBox::currentIndexChanged, this, &LaboratoryPanel::gridSizeChanged);
    connect(addNoise, &QPushButton::clicked, this, &LaboratoryPanel::addNoiseClick);
    connect(removeNoise, &QPushButton::clicked, this, &LaboratoryPanel::removeNoiseClick);
    connect(newSeed, &QPushButton::clicked, this, &LaboratoryPanel::newSeedClick);
    connect(operation, &QComboBox::currentIndexChanged, this, &LaboratoryPanel::operationChanged);
    connect(ruleOnGrid, &QCheckBox::toggled, this, &LaboratoryPanel::operationChanged);
    // A weight typed: the line under the preset says whether it is still that preset.
    for (QLineEdit *box : weights)
        connect(box, &QLineEdit::textChanged, this, &LaboratoryPanel::weightsEdited);
    // Fills the preset lists, so it has to come before the findData below, which would otherwise
    // find nothing and leave the grid at zeros.
    gridSizeChanged();
    // A grid that finds edges, ready for the first lesson.
    presetChosen(preset->findData(int(GridPreset::SobelHorizontal)));
    operationChanged();
}

// Answers both the operation selector and the "rule on the grid's result" box, and works
// everything out anew from their present state, so it can be called at any time.
void LaboratoryPanel::operationChanged()
{
    // Only what the operation reads can be changed: the median reads no
    // weights, no divisor, no absolute value; the rule alone reads no grid.
    const auto chosen = LaboratoryOperation(operation->currentIndex());
    const bool grid = chosen == LaboratoryOperation::Grid;
    // The rule alone keeps the grid's size in view but disabled; the median swaps it for its own
    // selector.
    gridSize->setVisible(chosen != LaboratoryOperation::Median);
    gridSize->setEnabled(grid);
    medianSize->setVisible(chosen == LaboratoryOperation::Median);
    for (QWidget *control : std::initializer_list<QWidget *>{preset, presetLine, divisor, offset, absolute, secondGridOn, secondGrid,
                                                             secondBoxes_, combine, ruleOnGrid})
        control->setEnabled(grid);
    // The first grid's boxes lie directly in the controls' layout, without a container to disable,
    // so they are taken one by one.
    for (QLineEdit *box : weights)
        box->setEnabled(grid);
    // The same condition decides in requestedRun whether the rule is parsed. The two must change
    // together, or a field the user can't edit could refuse a run.
    rule->setEnabled(chosen == LaboratoryOperation::Threshold || (grid && ruleOnGrid->isChecked()));
}

// Compares the boxes with the selected preset after each change of text and drops the selection at
// the first difference. Typing the old weights back does not select the preset again.
void LaboratoryPanel::weightsEdited()
{
    const int index = preset->currentIndex();
    // With no preset selected there is nothing to compare. This also ends the work early for the
    // remaining boxes once a first difference has cleared the selection.
    if (index < 0)
        return;
    const LaboratoryGrid &chosen = describe(GridPreset(preset->itemData(index).toInt())).grid;
    for (int i = 0; i < chosen.count(); ++i) {
        // Weight i of the preset is compared with its box in the 5-wide array: for size 3, i = 3
        // is row 1, column 0, hence box 5.
        const std::optional<double> typed = parseWeight(weights[std::size_t(i / chosen.size * 5 + i % chosen.size)]->text().toStdString());
        // Numbers are compared, not texts, so "1.0" still matches a weight of 1. Text that does
        // not parse, such as an emptied box, counts as a difference.
        if (!typed || *typed != chosen.weights[std::size_t(i)]) {
            // Its line no longer holds: the grid is the user's own now.
            const QSignalBlocker quiet(preset);
            preset->setCurrentIndex(-1);
            presetLine->setText(tr("Kendi ızgaranız: ağırlıkları siz yazdınız; bölen boşsa ağırlıkların toplamıdır."));
            return;
        }
    }
}

// Lists the presets of one size. The enum value is stored as each item's data because an item's
// index depends on the size shown; look presets up with findData, not by position. Adding to an
// empty combo box also selects its first item, which gridSizeChanged counts on or undoes.
void LaboratoryPanel::fillPresets(QComboBox *box, int size)
{
    box->clear();
    for (const GridPresetDescription &description : gridPresets())
        if (description.grid.size == size)
            box->addItem(presetName(description), int(description.preset));
}

// Shows the boxes of the new size and rebuilds both preset lists. The first grid's weights keep
// their text: a 3 x 3 grid occupies the top left, so going to 5 x 5 leaves its weights there, not
// in the middle.
void LaboratoryPanel::gridSizeChanged()
{
    const int size = gridSize->currentIndex() == 1 ? 5 : 3;
    for (int i = 0; i < 25; ++i) {
        const int row = i / 5, column = i % 5;
        // Box 6 (row 1, column 1) is seen at both sizes; box 3 (row 0, column 3) only at 5 x 5.
        weights[std::size_t(i)]->setVisible(row < size && column < size);
        secondWeights[std::size_t(i)]->setVisible(row < size && column < size);
    }
    fillPresets(preset, size);
    fillPresets(secondGrid, size);
    // Undoes the selection fillPresets made: the boxes were not filled from that first preset, so
    // it must not be named as theirs.
    preset->setCurrentIndex(-1);
    presetLine->clear();
    // At 3 x 3 the second grid starts as the vertical Sobel, the partner of the horizontal one the
    // constructor loads. At 5 x 5 the first preset in the list stays selected.
    if (size == 3)
        secondGrid->setCurrentIndex(secondGrid->findData(int(GridPreset::SobelVertical)));
    // setCurrentIndex does not emit `activated`, so the second grid's boxes are filled by a direct
    // call. Unlike the first grid's weights, these are replaced whenever the size changes.
    secondPresetChosen(secondGrid->currentIndex());
}

// Fills the second grid's boxes and nothing more. The list holds presets of the current size
// alone, so no size has to be set, and a run reads the boxes, not this selection.
void LaboratoryPanel::secondPresetChosen(int index)
{
    if (index < 0)
        return;
    fillBoxes(secondWeights, describe(GridPreset(secondGrid->itemData(index).toInt())).grid);
}

void LaboratoryPanel::fillGrid(const LaboratoryGrid &grid)
{
    // The size comes first: if it changes, gridSizeChanged runs at once, before the boxes are
    // filled for the new size.
    gridSize->setCurrentIndex(grid.size == 5 ? 1 : 0);
    fillBoxes(weights, grid);
}

// Loads a preset into the first grid. An index of -1, as findData gives for a preset missing from
// the list, changes nothing.
void LaboratoryPanel::presetChosen(int index)
{
    if (index < 0)
        return;
    // The description is fetched before the boxes are filled, because filling them can clear the
    // selection or rebuild the list, after which `index` no longer leads to the preset.
    const GridPresetDescription &description = describe(GridPreset(preset->itemData(index).toInt()));
    fillGrid(description.grid);
    // While fillGrid writes box after box, weightsEdited meets a half-filled grid, clears the
    // selection and writes the "own grid" line. Selecting the preset again and setting its line
    // must therefore come last.
    preset->setCurrentIndex(preset->findData(int(description.preset)));
    presetLine->setText(QCoreApplication::translate("Laboratory", description.line));
}

// Turns the controls into a run, or into the message for the first thing refused. It changes
// nothing in the panel, so a refusal leaves the last run as it was.
std::variant<LaboratoryRun, QString> LaboratoryPanel::requestedRun() const
{
    LaboratoryRun run;
    LaboratorySettings &s = run.settings;
    s.operation = LaboratoryOperation(operation->currentIndex());
    const int size = gridSize->currentIndex() == 1 ? 5 : 3;
    s.grid.size = size;
    for (int i = 0; i < size * size; ++i) {
        const auto w = readWeight(weights[std::size_t(i / size * 5 + i % size)]->text().toStdString());
        // Rows and columns are counted from 1 in the message: in a 3 x 3 grid i = 5 is reported as
        // row 2, column 3.
        if (const auto *no = std::get_if<LaboratoryRefusal>(&w))
            return tr("Satır %1, sütun %2: %3").arg(i / size + 1).arg(i % size + 1).arg(refusalWords(*no));
        s.grid.weights[std::size_t(i)] = std::get<double>(w);
    }
    // An empty divisor is not an error: the setting stays unset, which stands for the sum of the
    // weights, or 1 when that sum is 0.
    if (!divisor->text().trimmed().isEmpty()) {
        const auto d = parseDivisor(divisor->text().toStdString());
        if (const auto *no = std::get_if<LaboratoryRefusal>(&d))
            return refusalWords(*no);
        s.divisor = std::get<double>(d);
    }
    // An empty offset is read as 0.
    const auto o = parseOffset(offset->text().trimmed().isEmpty() ? std::string("0") : offset->text().toStdString());
    if (const auto *no = std::get_if<LaboratoryRefusal>(&o))
        return refusalWords(*no);
    s.offset = std::get<int>(o);
    s.absolute = absolute->isChecked();
    // The second grid has no size of its own; it takes the first one's. Left unticked,
    // `secondGrid` stays unset whatever its boxes hold.
    if (secondGridOn->isChecked()) {
        LaboratoryGrid second;
        second.size = size;
        for (int i = 0; i < size * size; ++i) {
            const auto w = readWeight(secondWeights[std::size_t(i / size * 5 + i % size)]->text().toStdString());
            if (const auto *no = std::get_if<LaboratoryRefusal>(&w))
                return tr("İkinci ızgara, satır %1, sütun %2: %3").arg(i / size + 1).arg(i % size + 1).arg(refusalWords(*no));
            second.weights[std::size_t(i)] = std::get<double>(w);
        }
        s.secondGrid = second;
    }
    s.combine = combine->currentIndex() == 1 ? Combine::Sum : Combine::Root;
    s.medianSize = medianSize->currentIndex() == 1 ? 5 : 3;
    // The rule alone, or on a grid's result; the median takes none.
    if (s.operation == LaboratoryOperation::Threshold || (s.operation == LaboratoryOperation::Grid && ruleOnGrid->isChecked())) {
        const auto parsed = parseThresholdRule(rule->text().toStdString());
        if (const auto *no = std::get_if<LaboratoryRefusal>(&parsed))
            return refusalWords(*no);
        s.threshold = std::get<ThresholdRule>(parsed);
    }
    // The noise comes from what was last added to the original photo, not from the fields: a
    // percentage or number typed since then has no effect until "Gürültü ekle" is clicked, so the
    // run reads the picture that is shown.
    if (noiseOn_) {
        run.noisePercent = noiseShownPercent_;
        run.seed = noiseShownSeed_;
    }
    // Each field has been parsed alone by now; this last check sees the settings as a whole.
    if (const std::optional<LaboratoryRefusal> no = checkSettings(s))
        return refusalWords(*no);
    return run;
}

// Runs the experiment and keeps its settings and input picture together, since showPixel and
// lensAt work their pixels out again from that pair. A refusal returns before either is touched,
// so the drawn photo and its explanation still agree.
void LaboratoryPanel::applyClick()
{
    const auto requested = requestedRun();
    if (const auto *no = std::get_if<QString>(&requested)) {
        message->setText(*no);
        return;
    }
    message->clear();
    lastRun_ = std::get<LaboratoryRun>(requested);
    lastPicture_ = laboratoryInput(*lastRun_, workspace_);
    // `drawsItself` is an optional hook. When it is set and returns true it has taken over the
    // drawing; when it is empty or returns false, laboratoryStep draws into the processed photo.
    if (!drawsItself || !drawsItself(lastRun_->settings, lastPicture_))
        laboratoryStep(lastRun_->settings, lastPicture_, DrawTarget(processed_.surface()));
    processed_.update();
    // The text belonged to a pixel of the run before.
    working->clear();
    // Emitted last, so a listener that calls showPixel or lensAt already meets the new run and its
    // picture.
    emit drawn();
}

void LaboratoryPanel::showInput()
{
    // The captured pixels of the original photo, as the laboratory reads them.
    LaboratoryRun run;
    if (noiseOn_) {
        run.noisePercent = noiseShownPercent_;
        run.seed = noiseShownSeed_;
    }
    const LaboratoryPicture picture = laboratoryInput(run, workspace_);
    PictureSurface &box = original_.surface();
    // The laboratory's coordinates start at 1 and include the width and height; the channels are 0
    // red, 1 green and 2 blue.
    for (int x = 1; x <= picture.width(); ++x)
        for (int y = 1; y <= picture.height(); ++y)
            box.PSet(x, y, packColour(picture.value(x, y, 0), picture.value(x, y, 1), picture.value(x, y, 2)));
    // An empty banner takes the "noisy" mark away when the picture's own values are back.
    original_.setBanner(noiseOn_ ? tr("gürültülü") : QString());
    original_.update();
}

// Checks both fields before changing any state, then draws the noisy picture over the original
// photo. The processed photo waits for the next "Uygula".
void LaboratoryPanel::addNoiseClick()
{
    bool percentOk = false, seedOk = false;
    const double percent = QLocale().toDouble(noisePercent->text(), &percentOk);
    const qulonglong number = seed->text().trimmed().toULongLong(&seedOk);
    // The number is parsed in 64 bits and then compared, so 4294967296 is refused instead of
    // wrapping round to 0.
    seedOk = seedOk && number <= kLargestNoiseSeed;
    // Written as "not inside the range" so that a NaN is refused too: it fails both comparisons,
    // and a test for below 0 or above 100 would let it pass.
    if (!percentOk || !(percent >= 0 && percent <= 100)) {
        message->setText(tr("Gürültü 0 ile 100 arasında bir yüzde olmalı."));
        return;
    }
    if (!seedOk) {
        message->setText(tr("Gürültünün sayısı 0 ile 4294967295 arasında bir tam sayı olmalı."));
        return;
    }
    message->clear();
    // The state is set before showInput, which reads it. These copies are what later runs use,
    // however the fields are edited.
    noiseOn_ = true;
    noiseShownPercent_ = percent;
    noiseShownSeed_ = number;
    removeNoise->setEnabled(true);
    showInput();
}

void LaboratoryPanel::removeNoiseClick()
{
    // The kept percentage and number need no reset, as they are read only while `noiseOn_` is set.
    // The last run keeps its own noise, so its working still matches the photo it drew.
    noiseOn_ = false;
    removeNoise->setEnabled(false);
    showInput();
}

void LaboratoryPanel::newSeedClick()
{
    // Changes the field alone; the noise in the photo stays until it is added again.
    seed->setText(QString::number(freshNoiseSeed()));
}

// A new picture starts without noise, and the last run is dropped because its working would
// describe the old picture. Nothing is drawn here.
void LaboratoryPanel::pictureImported()
{
    noiseOn_ = false;
    removeNoise->setEnabled(false);
    original_.setBanner(QString());
    forget();
}

void LaboratoryPanel::forget()
{
    // `lastRun_` tells whether `lastPicture_` means anything, so the two are reset together;
    // showPixel and lensAt test the run alone.
    lastRun_.reset();
    lastPicture_ = LaboratoryPicture();
    working->clear();
}

// Writes the working of one pixel, calculated on demand from the last run. With no run yet, or no
// pixel, the text is cleared and the placeholder shows again.
void LaboratoryPanel::showPixel(std::optional<QPoint> at)
{
    if (!lastRun_ || !at) {
        working->clear();
        return;
    }
    // The noise is taken from the run, not from the panel's present state, which may have changed
    // since "Uygula".
    LaboratoryInput input{lastRun_->noisePercent.has_value(), lastRun_->noisePercent.value_or(0), lastRun_->seed};
    const LaboratoryWorking pixel = laboratoryWorking(lastRun_->settings, lastPicture_, input, at->x(), at->y());
    working->setPlainText(QStringLiteral("(%1, %2)\n").arg(at->x()).arg(at->y()) + wordsOf(pixel).join(u'\n'));
}

std::optional<LensSources::Laboratory> LaboratoryPanel::lensAt(QPoint at) const
{
    if (!lastRun_)
        return std::nullopt;
    LaboratoryInput input{lastRun_->noisePercent.has_value(), lastRun_->noisePercent.value_or(0), lastRun_->seed};
    const LoopListing listing = laboratoryListing(lastRun_->settings);
    QString ruleText = listingWords(listing).value(listing.drawLine - 1).trimmed();
    if (lastRun_->settings.threshold)
        ruleText += QStringLiteral("; %1").arg(QString::fromStdString(thresholdRuleText(*lastRun_->settings.threshold)));
    // The lens gets a pointer to the panel's own picture, not a copy: it must not outlive the
    // panel, and the next "Uygula" or forget changes what it points to.
    return LensSources::Laboratory{laboratoryWorking(lastRun_->settings, lastPicture_, input, at.x(), at.y()), &lastPicture_, ruleText};
}
