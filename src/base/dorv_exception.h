#pragma once

#include <QString>

#include <exception>
#include <string>

// Root of every exception the system raises. The message is the text the user is shown.
class EDorvException : public std::exception
{
public:
    explicit EDorvException(QString message) : message_(std::move(message)), utf8_(message_.toStdString()) {}

    const QString& message() const { return message_; }
    const char* what() const noexcept override { return utf8_.c_str(); }

private:
    QString message_;
    std::string utf8_;
};

// A snapshot record whose size differs from the size of the record the reading class expects;
// the message is the name of the class that declares the record.
class EDBBlobSize : public EDorvException
{
public:
    using EDorvException::EDorvException;
};

// An index, count or capacity out of range, or an item of the wrong class, in an object list.
class EListError : public EDorvException
{
public:
    using EDorvException::EDorvException;
};

// A snapshot stream that ends before the data it should hold.
class EReadError : public EDorvException
{
public:
    using EDorvException::EDorvException;
};

// A file that cannot be opened for reading.
class EFOpenError : public EDorvException
{
public:
    using EDorvException::EDorvException;
};

// A file that cannot be created or written.
class EFCreateError : public EDorvException
{
public:
    using EDorvException::EDorvException;
};

// A text that is not a value of the kind expected (a number, a Boolean) while a data file is read.
class EConvertError : public EDorvException
{
public:
    using EDorvException::EDorvException;
};
