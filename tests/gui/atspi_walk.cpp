// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// What an assistive technology finds of a program from outside: a process
// of its own that asks the desktop's accessibility bus (AT-SPI) for the
// applications on it and walks the tree of the one named on its command
// line, writing "role<TAB>name" a line for every object it reaches.

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMetaType>
#include <QDBusReply>
#include <QDBusVariant>
#include <QTextStream>
#include <cstdio>

namespace {

// An object on the bus: the connection that holds it and its path.
struct Reference
{
    QString service;
    QDBusObjectPath path;
};

} // namespace

Q_DECLARE_METATYPE(Reference)

const QDBusArgument &operator>>(const QDBusArgument &argument, Reference &reference)
{
    argument.beginStructure();
    argument >> reference.service >> reference.path;
    argument.endStructure();
    return argument;
}
QDBusArgument &operator<<(QDBusArgument &argument, const Reference &reference)
{
    argument.beginStructure();
    argument << reference.service << reference.path;
    argument.endStructure();
    return argument;
}

namespace {

const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");

QList<Reference> childrenOf(QDBusConnection &bus, const Reference &of)
{
    QDBusInterface node(of.service, of.path.path(), kAccessible, bus);
    const QDBusReply<QList<Reference>> reply = node.call(QStringLiteral("GetChildren"));
    return reply.isValid() ? reply.value() : QList<Reference>{};
}

QString nameOf(QDBusConnection &bus, const Reference &of)
{
    QDBusInterface properties(of.service, of.path.path(), QStringLiteral("org.freedesktop.DBus.Properties"), bus);
    const QDBusReply<QDBusVariant> reply = properties.call(QStringLiteral("Get"), kAccessible, QStringLiteral("Name"));
    return reply.isValid() ? reply.value().variant().toString() : QString();
}

QString roleOf(QDBusConnection &bus, const Reference &of)
{
    QDBusInterface node(of.service, of.path.path(), kAccessible, bus);
    const QDBusReply<QString> reply = node.call(QStringLiteral("GetRoleName"));
    return reply.isValid() ? reply.value() : QString();
}

void walk(QDBusConnection &bus, const Reference &from, int depth, QTextStream &out)
{
    out << roleOf(bus, from) << '\t' << nameOf(bus, from) << '\n';
    if (depth < 40)
        for (const Reference &child : childrenOf(bus, from))
            walk(bus, child, depth + 1, out);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: atspi_walk APPLICATION-NAME\n");
        return 2;
    }
    qDBusRegisterMetaType<Reference>();
    qDBusRegisterMetaType<QList<Reference>>();
    // The accessibility bus, as the session bus tells its address.
    QDBusInterface launcher(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus"),
                            QDBusConnection::sessionBus());
    const QDBusReply<QString> address = launcher.call(QStringLiteral("GetAddress"));
    if (!address.isValid()) {
        std::fprintf(stderr, "no accessibility bus: %s\n", qPrintable(address.error().message()));
        return 1;
    }
    QDBusConnection bus = QDBusConnection::connectToBus(address.value(), QStringLiteral("a11y"));
    if (!bus.isConnected()) {
        std::fprintf(stderr, "cannot connect to %s\n", qPrintable(address.value()));
        return 1;
    }
    const Reference desktop{QStringLiteral("org.a11y.atspi.Registry"), QDBusObjectPath("/org/a11y/atspi/accessible/root")};
    QTextStream out(stdout);
    const QString wanted = QString::fromLocal8Bit(argv[1]);
    for (const Reference &application : childrenOf(bus, desktop))
        if (nameOf(bus, application) == wanted) {
            walk(bus, application, 0, out);
            return 0;
        }
    std::fprintf(stderr, "no application named %s on the bus\n", argv[1]);
    return 1;
}
