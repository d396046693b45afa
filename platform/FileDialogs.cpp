#include "FileDialogs.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>

namespace platform {

namespace {

SavePictureHandler &savePictureHandler()
{
    static SavePictureHandler handler;
    return handler;
}

PrintDialogHandler &printDialogHandler()
{
    static PrintDialogHandler handler;
    return handler;
}

// Qt's file dialog takes a filter as "description (pattern pattern ...)" and, with the
// details hidden, shows only the description.
QString nameFilter(const FileType &type)
{
    QStringList patterns = type.patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    return QStringLiteral("%1 (%2)").arg(type.description, patterns.join(QLatin1Char(' ')));
}

constexpr int kPreviewSize = 160;

void showPreview(QLabel *preview, const QString &path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage picture = reader.canRead() ? reader.read() : QImage();
    if (picture.isNull()) {
        preview->clear();
        return;
    }
    const QSize room = preview->contentsRect().size();
    QImage shown = picture;
    if (shown.width() > room.width() || shown.height() > room.height())
        shown = shown.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    preview->setPixmap(QPixmap::fromImage(shown));
}

void addPreview(QFileDialog *dialog)
{
    auto *preview = new QLabel(dialog);
    preview->setObjectName(QStringLiteral("picturePreview"));
    preview->setFrameShape(QFrame::StyledPanel);
    preview->setAlignment(Qt::AlignCenter);
    preview->setFixedSize(kPreviewSize, kPreviewSize);
    if (auto *grid = qobject_cast<QGridLayout *>(dialog->layout()))
        grid->addWidget(preview, 1, grid->columnCount(), 1, 1, Qt::AlignTop);
    else if (dialog->layout())
        dialog->layout()->addWidget(preview);
    QObject::connect(dialog, &QFileDialog::currentChanged, preview,
                     [preview](const QString &path) { showPreview(preview, path); });
}

// In save mode Qt's dialog swaps the extension of the typed name for the one of the new
// file type; the name is the user's, so it is put back as it was.
void keepNameOnTypeChange(QFileDialog *dialog)
{
    auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (!types || !name)
        return;
    auto kept = std::make_shared<QString>();
    QObject::connect(types, &QComboBox::currentIndexChanged, name, [name, kept] { *kept = name->text(); });
    QObject::connect(dialog, &QFileDialog::filterSelected, name, [name, kept] {
        if (name->text() != *kept)
            name->setText(*kept);
    });
}

} // namespace

std::unique_ptr<QFileDialog> createSavePictureDialog(QWidget *parent, const SavePictureRequest &request)
{
    auto dialog = std::make_unique<QFileDialog>(parent);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->setOption(QFileDialog::HideNameFilterDetails);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setDefaultSuffix(QString());

    QStringList filters;
    for (const FileType &type : request.fileTypes)
        filters << nameFilter(type);
    dialog->setNameFilters(filters);
    addPreview(dialog.get());
    keepNameOnTypeChange(dialog.get());
    if (request.fileTypeIndex >= 0 && request.fileTypeIndex < filters.size())
        dialog->selectNameFilter(filters.at(request.fileTypeIndex));
    // After the file type, which would otherwise change the name's extension.
    dialog->selectFile(request.fileName);
    return dialog;
}

SavePictureAnswer savePictureAnswer(const QFileDialog &dialog, const SavePictureRequest &request)
{
    SavePictureAnswer answer;
    answer.accepted = dialog.result() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    answer.fileTypeIndex = request.fileTypeIndex;
    if (!answer.accepted)
        return answer;
    answer.fileName = dialog.selectedFiles().constFirst();
    const QString selected = dialog.selectedNameFilter();
    for (int i = 0; i < request.fileTypes.size(); ++i) {
        const FileType &type = request.fileTypes.at(i);
        if (selected == type.description || selected == nameFilter(type)) {
            answer.fileTypeIndex = i;
            break;
        }
    }
    return answer;
}

SavePictureAnswer savePictureDialog(QWidget *parent, const SavePictureRequest &request)
{
    if (savePictureHandler())
        return savePictureHandler()(request);
    const std::unique_ptr<QFileDialog> dialog = createSavePictureDialog(parent, request);
    dialog->exec();
    return savePictureAnswer(*dialog, request);
}

void setSavePictureHandler(SavePictureHandler handler)
{
    savePictureHandler() = std::move(handler);
}

std::unique_ptr<QPrintDialog> createPrintDialog(QPrinter &printer, QWidget *parent)
{
    auto dialog = std::make_unique<QPrintDialog>(&printer, parent);
    dialog->setOptions(QAbstractPrintDialog::PrintShowPageSize | QAbstractPrintDialog::PrintCollateCopies);
    return dialog;
}

bool printDialog(QWidget *parent, QPrinter &printer)
{
    if (printDialogHandler())
        return printDialogHandler()(printer);
    const std::unique_ptr<QPrintDialog> dialog = createPrintDialog(printer, parent);
    return dialog->exec() == QDialog::Accepted;
}

void setPrintDialogHandler(PrintDialogHandler handler)
{
    printDialogHandler() = std::move(handler);
}

} // namespace platform
