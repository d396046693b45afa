#include "PictureStore.h"

#include <QDir>

namespace stepres {

namespace {
const QString Folder = QStringLiteral(":/pictures");
}

QStringList pictureNames()
{
    QStringList names;
    const QStringList files = QDir(Folder).entryList(QDir::Files, QDir::Name);
    for (const QString &f : files)
        names.append(f.section(QLatin1Char('.'), 0, 0));
    return names;
}

QImage loadPicture(const QString &name)
{
    const QStringList files = QDir(Folder).entryList(QDir::Files, QDir::Name);
    for (const QString &f : files) {
        if (f.section(QLatin1Char('.'), 0, 0).compare(name, Qt::CaseInsensitive) == 0)
            return QImage(Folder + QLatin1Char('/') + f);
    }
    return QImage();
}

} // namespace stepres
