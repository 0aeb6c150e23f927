/*
 * Runs queries as observable streams and logs each query with its outcome. Writes go through
 * WriteStream, which does its work inside the subscription callback and reports either a row count
 * and completion, or an error. Reads go through ReadWith with a function that turns a row into
 * texts. The extension functions bind a query element at the time of the call, so the stream does
 * not depend on the element afterwards.
 */
#include "game/data/ledgerwick/Observables.h"

#include "game/data/ledgerwick/detail/Connection.h"

namespace Ledgerwick {

namespace detail {
void LogModificationsTo(const Connection& connection, int rows) {
    LogTo(connection, "Modified " + std::to_string(rows) + " rows.", LoggingLevel::VERBOSE);
}

void LogErrorTo(const Connection& connection, std::exception_ptr error) {
    try {
        // Rethrowing is the way to get at the type and message behind the pointer. The pointer
        // must not be null.
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        LogTo(connection, exception.what(), LoggingLevel::ERROR);
    } catch (...) {
        LogTo(connection, "Unknown error", LoggingLevel::ERROR);
    }
}

namespace {
template <class Query>
void RunLoggedRead(Connection& connection, const Query& query, const std::function<void(const DataReader&)>& onRow) {
    // Logged before the run, so a failing query is in the log ahead of its error.
    LogQueryTo(connection, query);
    try {
        RunRead(connection, query, onRow);
    } catch (const DownstreamFailure&) {
        throw;
    } catch (...) {
        LogErrorTo(connection, std::current_exception());
        throw;
    }
}
}  // namespace

void RunReadForStream(Connection& connection, const std::string& query, const std::function<void(const DataReader&)>& onRow) {
    RunLoggedRead(connection, query, onRow);
}

void RunReadForStream(Connection& connection, const BoundQuery& query, const std::function<void(const DataReader&)>& onRow) {
    RunLoggedRead(connection, query, onRow);
}
}  // namespace detail

namespace Streams {

namespace {
// The write runs when subscribed: its changed rows, or its error, go to the observer.
template <class Query>
airport::rx::Observable<int> WriteStream(const Database& database, Query query) {
    // The callback keeps the connection state, not the Database reference, which may be gone by
    // the time of the subscription.
    auto connection = database.ConnectionState();
    return airport::rx::Observable<int>::Create([connection, query = std::move(query)](const airport::rx::ObserverPtr<int>& observer) {
        detail::LogQueryTo(*connection, query);
        int changed = 0;
        try {
            changed = detail::RunWrite(*connection, query);
        } catch (...) {
            detail::LogErrorTo(*connection, std::current_exception());
            observer->OnError(std::current_exception());
            // The write has already finished or failed on return, so there is nothing to dispose.
            // Returning here also keeps OnNext and OnCompleted from following OnError.
            return airport::rx::Disposable::Empty;
        }
        detail::LogModificationsTo(*connection, changed);
        // Outside the try block, so an exception thrown by the observer is not logged or reported
        // as a failed write.
        observer->OnNext(changed);
        observer->OnCompleted();
        return airport::rx::Disposable::Empty;
    });
}
}  // namespace

airport::rx::Observable<int> ExecuteWriteQuery(const Database& database, std::string query) { return WriteStream(database, std::move(query)); }

airport::rx::Observable<int> ExecuteWriteQuery(const Database& database, BoundQuery query) { return WriteStream(database, std::move(query)); }

airport::rx::Observable<std::vector<std::string>> ExecuteReadQuery(const Database& database, std::string query) {
    return ReadWith<std::vector<std::string>>(database, std::move(query), [](const DataReader& reader) {
        // Each row gets its own vector, with one text per column in column order.
        std::vector<std::string> row;
        row.reserve(static_cast<size_t>(reader.ColumnCount()));
        for (int i = 0; i < reader.ColumnCount(); ++i) row.push_back(reader.GetInvariantText(i));
        return row;
    });
}

}  // namespace Streams

namespace Extensions::Observables {

airport::rx::Observable<int> ToWriteObservable(const IQueryElement& queryElement, const Database& database) {
    // Ignorable is a separate base that only some elements have, hence the cross-cast. An
    // InsertInto marked to ignore empty values and holding no rows takes this branch: the stream
    // gives 0 and completes.
    const auto* ignorable = dynamic_cast<const IgnorableQuery*>(&queryElement);
    if (ignorable && ignorable->Ignore()) {
        // Rendered now because the element is only borrowed. Ignore is also decided now, so rows
        // added before the subscription do not count.
        std::string query = Texts::ToQuery(queryElement);
        auto connection = database.ConnectionState();
        return airport::rx::Observable<int>::Create([connection, query](const airport::rx::ObserverPtr<int>& observer) {
            detail::LogTo(*connection, "Query ignored (no call to database):\n" + query, LoggingLevel::VERBOSE);
            detail::LogModificationsTo(*connection, 0);
            observer->OnNext(0);
            observer->OnCompleted();
            return airport::rx::Disposable::Empty;
        });
    }
    // An exception from Bind leaves this call directly and does not reach OnError.
    return Streams::ExecuteWriteQuery(database, database.Bind(queryElement));
}

airport::rx::Observable<std::vector<std::string>> ToReadObservable(const IQueryElement& queryElement, const Database& database) {
    // Unlike the write side, a read has no ignore check.
    return Streams::ReadWith<std::vector<std::string>, BoundQuery>(database, database.Bind(queryElement), [](const DataReader& reader) {
        std::vector<std::string> row;
        row.reserve(static_cast<size_t>(reader.ColumnCount()));
        for (int i = 0; i < reader.ColumnCount(); ++i) row.push_back(reader.GetInvariantText(i));
        return row;
    });
}

}  // namespace Extensions::Observables
}  // namespace Ledgerwick
