#pragma once
// Deferred (cold) streams over a Database: building one runs nothing, every subscription runs its
// statement again, synchronously during the subscription on the subscribing thread (the
// immediate scheduler; the save and the game's other stores pass no scheduler). Queries are
// logged when a subscription starts; failures are logged at ERROR and delivered as the stream's
// error. A stream that outlives its database fails as a closed connection does.
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "rx/Observable.h"
#include "game/data/ledgerwick/Database.h"
#include "game/data/ledgerwick/QueryElement.h"
#include "game/data/ledgerwick/RowMapping.h"

namespace Ledgerwick {

namespace detail {
struct Connection;
void LogModificationsTo(const Connection& connection, int rows);
void LogErrorTo(const Connection& connection, std::exception_ptr error);
// Runs a read, handing each row to onRow; an exception thrown by onRow's downstream (marked
// by Downstream) passes through unlogged, any other failure is logged and rethrown.
struct DownstreamFailure {
    std::exception_ptr error;
};
void RunReadForStream(Connection& connection, const std::string& query, const std::function<void(const DataReader&)>& onRow);
void RunReadForStream(Connection& connection, const BoundQuery& query, const std::function<void(const DataReader&)>& onRow);
}  // namespace detail

namespace Streams {

airport::rx::Observable<int> ExecuteWriteQuery(const Database& database, std::string query);
// A built statement's write, its values bound.
airport::rx::Observable<int> ExecuteWriteQuery(const Database& database, BoundQuery query);

// A read whose rows are turned into T by readRow; the query is a raw SQL text or a BoundQuery.
template <class T, class Query = std::string>
airport::rx::Observable<T> ReadWith(const Database& database, std::type_identity_t<Query> query, std::function<T(const DataReader&)> readRow) {
    auto connection = database.ConnectionState();
    return airport::rx::Observable<T>::Create(
        [connection, query = std::move(query), readRow = std::move(readRow)](const airport::rx::ObserverPtr<T>& observer) {
            try {
                detail::RunReadForStream(*connection, query, [&](const DataReader& reader) {
                    T row = readRow(reader);
                    try {
                        observer->OnNext(row);
                    } catch (...) {
                        throw detail::DownstreamFailure{std::current_exception()};
                    }
                });
            } catch (const detail::DownstreamFailure& downstream) {
                std::rethrow_exception(downstream.error);
            } catch (...) {
                observer->OnError(std::current_exception());
                return airport::rx::Disposable::Empty;
            }
            observer->OnCompleted();
            return airport::rx::Disposable::Empty;
        });
}

// Each row as the invariant texts of its values.
airport::rx::Observable<std::vector<std::string>> ExecuteReadQuery(const Database& database, std::string query);

// Each row as a T: a lone primitive column by value conversion, otherwise the row mapping.
template <class T, class Query = std::string>
airport::rx::Observable<T> ExecuteReadQuery(const Database& database, std::type_identity_t<Query> query) {
    return ReadWith<T, Query>(database, std::move(query), [](const DataReader& reader) { return Helper::ReadRow<T>(reader); });
}

// Every row through the row mapping only.
template <class T>
airport::rx::Observable<T> ExecuteReadQueryWithJsonConversion(const Database& database, std::string query) {
    return ReadWith<T>(database, std::move(query), [](const DataReader& reader) { return Helper::FromRow<T>(reader); });
}

// Tuples of the first columns, each converted by value conversion.
template <class... Ts>
airport::rx::Observable<std::tuple<Ts...>> ExecuteReadTuples(const Database& database, std::string query) {
    return ReadWith<std::tuple<Ts...>>(database, std::move(query), [](const DataReader& reader) {
        return [&]<size_t... I>(std::index_sequence<I...>) {
            return std::tuple<Ts...>(Helper::AsType<Ts>(reader, static_cast<int>(I))...);
        }(std::index_sequence_for<Ts...>{});
    });
}

// The typed read that ends quietly on a failure: the failure is still logged, handed to
// onParsingError when given, and the stream completes; rows before it stay emitted.
template <class T, class Query = std::string>
airport::rx::Observable<T> TryParseExecuteReadQuery(const Database& database, std::type_identity_t<Query> query,
                                                   std::function<void(std::exception_ptr)> onParsingError = nullptr) {
    auto inner = ExecuteReadQuery<T, Query>(database, std::move(query));
    return airport::rx::Observable<T>::Create([inner, onParsingError](const airport::rx::ObserverPtr<T>& observer) {
        std::exception_ptr failure;
        auto subscription = inner.Subscribe([observer](const T& row) { observer->OnNext(row); },
                                            [&failure](std::exception_ptr error) { failure = error; },
                                            [] {});
        if (failure && onParsingError) onParsingError(failure);
        observer->OnCompleted();
        return subscription;
    });
}

}  // namespace Streams

namespace Extensions::Observables {

// The statement is rendered once, now, its values bound to placeholders; an ignorable statement without rows gives a stream that
// logs "Query ignored (no call to database):" and emits 0 without touching the database.
airport::rx::Observable<int> ToWriteObservable(const IQueryElement& queryElement, const Database& database);
airport::rx::Observable<std::vector<std::string>> ToReadObservable(const IQueryElement& queryElement, const Database& database);
template <class T>
airport::rx::Observable<T> ToReadObservable(const IQueryElement& queryElement, const Database& database) {
    return Streams::ExecuteReadQuery<T, BoundQuery>(database, database.Bind(queryElement));
}
template <class T>
airport::rx::Observable<T> ToReadObservableIgnoreParsingErrors(const IQueryElement& queryElement, const Database& database,
                                                              std::function<void(std::exception_ptr)> onParsingError = nullptr) {
    return Streams::TryParseExecuteReadQuery<T, BoundQuery>(database, database.Bind(queryElement), std::move(onParsingError));
}

}  // namespace Extensions::Observables
}  // namespace Ledgerwick
