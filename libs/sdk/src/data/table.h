#pragma once

#include "corvane/types.h"
#include "data/table_row.h"

#include <functional>
#include <variant>

namespace corvane {

/// Names a column and the functions that read and write it. The column's type follows from what `getter`
/// returns: a number or named constant, or a reference to a text or to optional bytes.
template <auto getter, auto setter>
struct Bind {
    std::string_view name;
};

template <class Record, class Value>
struct ColumnAccess {
    Value (*get)(const Record&);
    void (*set)(Record&, Value);
};

/// The description of a table whose primary key is its first column.
template <class Record>
struct Table {
    using Text = DatabaseRecord::Text;
    using Blob = DatabaseRecord::Blob;

    template <class... Bindings>
    Table(std::string_view name, std::vector<int> indexColumns, Bindings... bindings)
        : name(name), indexColumns(std::move(indexColumns)) {
        (add(bindings), ...);
    }

    template <class Value>
    Value get(const TableRow<Record>& row, int column) const {
        const auto* access = find<Value>(column);
        return access ? access->get(static_cast<const Record&>(row)) : Value{};
    }

    template <class Value>
    void set(TableRow<Record>& row, int column, Value value) const {
        if (const auto* access = find<Value>(column))
            access->set(static_cast<Record&>(row), value);
    }

    std::string_view name;
    std::vector<int> indexColumns;
    std::vector<std::string_view> columnNames;
    std::vector<ColumnType> columnTypes;

private:
    template <class Value>
    const ColumnAccess<Record, Value>* find(int column) const {
        const auto index = static_cast<size_t>(column);
        return index < columns.size() ? std::get_if<ColumnAccess<Record, Value>>(&columns[index]) : nullptr;
    }

    template <class Field, class Value>
    static Field toField(Value value) {
        if constexpr (std::is_same_v<Value, Blob>)
            return value ? OptionalBytes(std::in_place, value->begin(), value->end()) : std::nullopt;
        else if constexpr (std::is_same_v<Field, std::string>)
            return std::string(value.value_or(""));
        else
            return static_cast<Field>(value);
    }

    template <auto getter, auto setter>
    void add(Bind<getter, setter> binding) {
        using Result = std::invoke_result_t<decltype(getter), const Record&>;
        using Field = std::remove_cvref_t<Result>;
        constexpr bool isInteger = std::is_scalar_v<Field>;
        constexpr bool isBlob = std::is_same_v<Field, OptionalBytes>;
        using Value = std::conditional_t<isInteger, int64_t, std::conditional_t<isBlob, Blob, Text>>;
        static_assert(isInteger || std::is_reference_v<Result>, "a view of a copy would dangle");

        columnNames.push_back(binding.name);
        columnTypes.push_back(isInteger ? ColumnType::Integer : isBlob ? ColumnType::Blob : ColumnType::Text);
        columns.push_back(ColumnAccess<Record, Value>{
            [](const Record& record) { return static_cast<Value>(std::invoke(getter, record)); },
            [](Record& record, Value value) { std::invoke(setter, record, toField<Field>(value)); }});
    }

    std::vector<
        std::variant<ColumnAccess<Record, int64_t>, ColumnAccess<Record, Text>, ColumnAccess<Record, Blob>>>
        columns;
};

template <class Record>
std::string_view TableRow<Record>::getTableName() const {
    return getTable().name;
}

template <class Record>
std::span<const std::string_view> TableRow<Record>::getColumnNames() const {
    return getTable().columnNames;
}

template <class Record>
std::span<const ColumnType> TableRow<Record>::getColumnTypes() const {
    return getTable().columnTypes;
}

template <class Record>
std::span<const int> TableRow<Record>::getIndexColumns() const {
    return getTable().indexColumns;
}

template <class Record>
int64_t TableRow<Record>::getInteger(int column) const {
    return getTable().template get<int64_t>(*this, column);
}

template <class Record>
void TableRow<Record>::setInteger(int column, int64_t value) {
    getTable().set(*this, column, value);
}

template <class Record>
DatabaseRecord::Text TableRow<Record>::getText(int column) const {
    return getTable().template get<Text>(*this, column);
}

template <class Record>
void TableRow<Record>::setText(int column, Text value) {
    getTable().set(*this, column, value);
}

template <class Record>
DatabaseRecord::Blob TableRow<Record>::getBlob(int column) const {
    return getTable().template get<Blob>(*this, column);
}

template <class Record>
void TableRow<Record>::setBlob(int column, Blob value) {
    getTable().set(*this, column, value);
}

} // namespace corvane
