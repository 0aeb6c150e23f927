/*
 * Loads and saves the four JSON settings files of the queuing model, giving the caller a set only
 * when all four are accepted. On the way in, a file's text is size-checked and parsed, its "$type"
 * is matched, and its "value" is walked by readers that copy fields into plain records. A bad
 * field is thrown as a FieldError, which Load turns into its error text. On the way out, the
 * records become JSON under the same keys and Save writes them to disk. A new field needs its key
 * in the accepted set, a read call and an entry in the writer.
 */
#include "game/simulation/queuing/QueuingAssets.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "game/data/config/AircraftModel.h"
#include "game/data/config/ConfigDocument.h"
#include "game/data/config/ConfigReader.h"

namespace airport::Pellumbra {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// A refusal naming the field, caught per file and given its name.
struct FieldError {
    // Dotted path from the document's root, such as value[3].aircraft.pax. Load puts the file's
    // path before it and the reason after it.
    std::string field;
    std::string reason;
};

// Checked access to one JSON object. It holds a reference, not a copy, so the parsed document must
// outlive it. The typed getters leave their output untouched when the key is absent, which is how
// a record's default survives. A key that is present with null is not absent: it fails the type
// check.
class Reader {
public:
    Reader(const json& object, std::string path, std::set<std::string> keys) : object_(object), path_(std::move(path)) {
        // This must come before the key check: a list also gives items, with their indexes as
        // keys, and would be refused as having an unknown field "0".
        if (!object_.is_object()) throw FieldError{path_, "an object is needed"};
        for (const auto& item : object_.items())
            if (keys.count(item.key()) == 0) throw FieldError{Field(item.key()), "unknown field"};
    }
    std::string Field(const std::string& key) const { return path_.empty() ? key : path_ + "." + key; }
    const json* Get(const std::string& key) const {
        const auto it = object_.find(key);
        return it == object_.end() ? nullptr : &*it;
    }
    // Reads an integer by checking it as int64_t before narrowing. The default bounds are the
    // limits of the output's own type, so with them a 32-bit field refuses 3000000000 instead of
    // wrapping. A number written 5.0 is refused too, as the parser holds it as floating point.
    template <class I>
    void Int(const std::string& key, I& out, int64_t min = std::numeric_limits<I>::min(), int64_t max = std::numeric_limits<I>::max()) const {
        const json* value = Get(key);
        if (value == nullptr) return;
        if (!value->is_number_integer()) throw FieldError{Field(key), "a whole number is needed"};
        // The parser keeps non-negative integers as unsigned 64-bit. Without this test
        // 9223372036854775808 would turn negative in the conversion below and could pass a range
        // that allows negative values.
        if (value->is_number_unsigned() && value->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            throw FieldError{Field(key), "outside " + std::to_string(min) + " to " + std::to_string(max)};
        const int64_t v = value->get<int64_t>();
        if (v < min || v > max) throw FieldError{Field(key), "outside " + std::to_string(min) + " to " + std::to_string(max)};
        out = static_cast<I>(v);
    }
    // Reads any JSON number, whole or not. The bounds, both inclusive, are compared in double
    // before the cast to the output's type. The finite test is needed because NaN compares false
    // with both bounds and would slip through.
    template <class F>
    void Real(const std::string& key, F& out, double min, double max) const {
        const json* value = Get(key);
        if (value == nullptr) return;
        if (!value->is_number()) throw FieldError{Field(key), "a number is needed"};
        const double v = value->get<double>();
        if (!std::isfinite(v) || v < min || v > max) throw FieldError{Field(key), "outside " + Text(min) + " to " + Text(max)};
        out = static_cast<F>(v);
    }
    void String(const std::string& key, std::string& out) const {
        const json* value = Get(key);
        if (value == nullptr) return;
        if (!value->is_string()) throw FieldError{Field(key), "a text is needed"};
        out = value->get<std::string>();
    }
    // Gives the list itself, or null when the key is absent, so callers skip it and keep their
    // default. Only the length is checked here; the entries are left to the caller.
    const json* Array(const std::string& key, size_t maxItems) const {
        const json* value = Get(key);
        if (value == nullptr) return nullptr;
        if (!value->is_array()) throw FieldError{Field(key), "a list is needed"};
        if (value->size() > maxItems) throw FieldError{Field(key), "more than " + std::to_string(maxItems) + " entries"};
        return value;
    }

private:
    // Stream formatting keeps bounds short in messages: 1e9 reads 1e+09 and 86400 reads 86400,
    // where std::to_string would add six decimals.
    static std::string Text(double v) {
        std::ostringstream out;
        out << v;
        return out.str();
    }
    const json& object_;
    std::string path_;
};

// A float as the shortest text that reads back to it, so that 0.2f is written 0.2.
double FloatJson(float value) {
    // Widening 0.2f straight to double would be written 0.20000000298023224. Going through the
    // shortest float text gives the double 0.2, which narrows to the same float when read back.
    // to_chars adds no terminating zero, so the string is built from the two pointers.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::strtod(std::string(text, end).c_str(), nullptr);
}

std::string Indexed(const std::string& field, size_t i) { return field + "[" + std::to_string(i) + "]"; }

// The result points into the document, which must stay alive while it is read. In Load the
// document is a local that outlives the fill call.
const json& Value(const json& document) {
    const auto it = document.find("value");
    if (it == document.end()) throw FieldError{"value", "missing"};
    return *it;
}

// The temporary Reader is built just for its constructor's checks: the document must be an object
// with no keys besides these two. A missing "$type" is refused like a wrong one, so a file saved
// under another file's name is not read as the wrong kind.
void CheckType(const json& document, const char* type) {
    Reader(document, "", {"$type", "value"});
    const auto it = document.find("$type");
    if (it == document.end() || !it->is_string() || it->get<std::string>() != type)
        throw FieldError{"$type", std::string("must be ") + type};
}

// Reads one area from the outside in: waiting areas, their queuing systems, then the desks. Each
// level builds its own Reader with a longer path and is moved into its parent once complete. An
// absent list leaves the level above with its default.
AirportArea::Parameters ReadArea(const json& node, const std::string& path) {
    AirportArea::Parameters area;
    const Reader reader(node, path, {"waitingAreaParameters"});
    const json* areas = reader.Array("waitingAreaParameters", 16);
    if (areas == nullptr) return area;
    for (size_t i = 0; i < areas->size(); ++i) {
        // For the third system of the first check-in area, the paths grow to
        // value.checkInParameters.waitingAreaParameters[0].queuingSystemParameters[2].
        const std::string areaPath = Indexed(reader.Field("waitingAreaParameters"), i);
        const Reader waiting((*areas)[i], areaPath, {"type", "queuingSystemParameters"});
        WaitingArea::Parameters parameters;
        // The number is range-checked as an integer and only then cast, so the enum gets no value
        // outside 0 to 4. An absent type gives 0.
        int32_t type = 0;
        waiting.Int("type", type, 0, 4);
        parameters.Type = static_cast<WaitingAreaType>(type);
        if (const json* systems = waiting.Array("queuingSystemParameters", QueuingAssets::kMaxSystemsPerArea)) {
            // Made anew for each waiting area: two areas may both have a system 1, but one area
            // may not. Systems without an id keep the same default, so a second one in the same
            // area is refused as a repeat.
            std::set<int32_t> ids;
            for (size_t s = 0; s < systems->size(); ++s) {
                const std::string systemPath = Indexed(waiting.Field("queuingSystemParameters"), s);
                const Reader system((*systems)[s], systemPath, {"id", "processDeskParameters"});
                QueuingSystem::Parameters sp;
                system.Int("id", sp.Id);
                if (!ids.insert(sp.Id).second) throw FieldError{systemPath + ".id", "repeats the id " + std::to_string(sp.Id) + " of its waiting area"};
                if (const json* desks = system.Array("processDeskParameters", QueuingAssets::kMaxDesksPerSystem)) {
                    for (size_t d = 0; d < desks->size(); ++d) {
                        const Reader desk((*desks)[d], Indexed(system.Field("processDeskParameters"), d), {"processTime"});
                        ProcessDesk::Parameters dp;
                        desk.Real("processTime", dp.ProcessTime, 0.0, 1e9);
                        sp.ProcessDeskParameters.push_back(dp);
                    }
                }
                parameters.QueuingSystemParameters.push_back(std::move(sp));
            }
        }
        area.WaitingAreaParameters.push_back(std::move(parameters));
    }
    return area;
}

// Reads the layout section by section. An absent section, or an absent field in a present one,
// keeps what the default-constructed parameters hold, so an empty object is accepted as all
// defaults.
Airport::Parameters ReadAirport(const json& value) {
    Airport::Parameters parameters;
    const Reader reader(value, "value", {"checkInParameters", "securityParameters", "gateAreaParameters", "flightScheduleParameters"});
    if (const json* node = reader.Get("checkInParameters")) parameters.CheckInParameters = ReadArea(*node, reader.Field("checkInParameters"));
    if (const json* node = reader.Get("securityParameters")) parameters.SecurityParameters = ReadArea(*node, reader.Field("securityParameters"));
    if (const json* node = reader.Get("gateAreaParameters")) parameters.GateAreaParameters = ReadArea(*node, reader.Field("gateAreaParameters"));
    if (const json* node = reader.Get("flightScheduleParameters")) {
        const Reader schedule(*node, reader.Field("flightScheduleParameters"),
                              {"passengerFlowOnDepartureParameters", "passengerFlowOnArrivalParameters"});
        // References into the result, so the reads below fill it in place.
        auto& dep = parameters.FlightScheduleParameters.PassengerFlowOnDepartureParameters;
        auto& arr = parameters.FlightScheduleParameters.PassengerFlowOnArrivalParameters;
        if (const json* d = schedule.Get("passengerFlowOnDepartureParameters")) {
            const Reader r(*d, schedule.Field("passengerFlowOnDepartureParameters"),
                           {"earlyPassengersPrc", "latePassengersPrc", "earlyPeriodPrc", "latePeriodPrc",
                            "spawnDurationRelativeToFlightParkingTime", "startToArriveBeforeLandingSec"});
            r.Real("earlyPassengersPrc", dep.EarlyPassengersPrc, 0.0, 1.0);
            r.Real("latePassengersPrc", dep.LatePassengersPrc, 0.0, 1.0);
            r.Real("earlyPeriodPrc", dep.EarlyPeriodPrc, 0.0, 1.0);
            r.Real("latePeriodPrc", dep.LatePeriodPrc, 0.0, 1.0);
            r.Real("spawnDurationRelativeToFlightParkingTime", dep.SpawnDurationRelativeToFlightParkingTime, 0.0, 100.0);
            r.Int("startToArriveBeforeLandingSec", dep.StartToArriveBeforeLandingSec, 0, 31'536'000);
        }
        if (const json* a = schedule.Get("passengerFlowOnArrivalParameters")) {
            const Reader r(*a, schedule.Field("passengerFlowOnArrivalParameters"), {"minDisembarkationDuration", "maxDisembarkationDuration"});
            r.Real("minDisembarkationDuration", arr.MinDisembarkationDuration, 0.0, 86400.0);
            r.Real("maxDisembarkationDuration", arr.MaxDisembarkationDuration, 0.0, 86400.0);
        }
    }
    return parameters;
}

// Reads the flights in file order. The count is checked before anything is built, so an oversized
// list costs no records. An empty list is accepted.
std::vector<Flight> ReadFlights(const json& value) {
    if (!value.is_array()) throw FieldError{"value", "a list is needed"};
    if (value.size() > static_cast<size_t>(QueuingAssets::kMaxFlights))
        throw FieldError{"value", "more than " + std::to_string(QueuingAssets::kMaxFlights) + " flights"};
    std::vector<Flight> flights;
    // Times stay within a century of seconds: the flows' sums cannot overflow.
    constexpr int64_t kTime = 3'153'600'000;
    for (size_t i = 0; i < value.size(); ++i) {
        // The index goes into the path, so a bad passenger count in the fourth flight is reported
        // as value[3].aircraft.pax.
        const Reader r(value[i], Indexed("value", i),
                       {"flightNumber", "aircraft", "type", "boardingGateId", "landingTime", "boardingDurationSec", "parkingDurationSec"});
        Flight flight;
        r.Int("flightNumber", flight.FlightNumber);
        if (const json* aircraft = r.Get("aircraft")) {
            const Reader a(*aircraft, r.Field("aircraft"), {"name", "pax"});
            a.String("name", flight.Aircraft.Name);
            a.Int("pax", flight.Aircraft.Pax, 0, QueuingAssets::kMaxPaxPerFlight);
        }
        // As with the waiting areas, the check comes before the cast, and an absent type gives 0.
        int32_t type = 0;
        r.Int("type", type, 0, 2);
        flight.Type = static_cast<FlightType>(type);
        r.Int("boardingGateId", flight.BoardingGateId);
        r.Int("landingTime", flight.LandingTime, -kTime, kTime);
        r.Int("boardingDurationSec", flight.BoardingDurationSec, -kTime, kTime);
        r.Int("parkingDurationSec", flight.ParkingDurationSec, 0, kTime);
        flights.push_back(std::move(flight));
    }
    return flights;
}

// No bounds are passed, so each setting is limited just by the range of its own integer type.
SimulationParameters ReadSimulation(const json& value) {
    SimulationParameters parameters;
    const Reader r(value, "value", {"startTime", "durationSec", "deltaTimeSec", "saveResultsStepSec"});
    r.Int("startTime", parameters.StartTime);
    r.Int("durationSec", parameters.DurationSec);
    r.Int("deltaTimeSec", parameters.DeltaTimeSec);
    r.Int("saveResultsStepSec", parameters.SaveResultsStepSec);
    return parameters;
}

// The reverse of ReadArea, with the same keys and the type as a number. A braced list of pairs
// that each start with a text becomes a JSON object, which is what the nested braces here rely on.
json AreaJson(const AirportArea::Parameters& area) {
    // Made as an array from the start, here and for the inner lists: a default json is null, and
    // an area with no entries would then be written as null, which Reader::Array refuses.
    json areas = json::array();
    for (const WaitingArea::Parameters& waiting : area.WaitingAreaParameters) {
        json systems = json::array();
        for (const QueuingSystem::Parameters& system : waiting.QueuingSystemParameters) {
            json desks = json::array();
            for (const ProcessDesk::Parameters& desk : system.ProcessDeskParameters) desks.push_back({{"processTime", desk.ProcessTime}});
            systems.push_back({{"id", system.Id}, {"processDeskParameters", desks}});
        }
        areas.push_back({{"type", static_cast<int32_t>(waiting.Type)}, {"queuingSystemParameters", systems}});
    }
    return {{"waitingAreaParameters", areas}};
}

// Wraps a value in the form CheckType and Value expect; the type text must equal the one Load
// passes for that file. The json type keeps its keys sorted, so the output order is alphabetical
// and does not depend on the order of insertion.
std::string Document(const char* type, json value) {
    json document = json::object();
    document["$type"] = type;
    document["value"] = std::move(value);
    return document.dump(2) + "\n";
}

// Gives the file's bytes unchanged, or nothing with the reason in error. On success error is left
// as it was.
std::optional<std::string> ReadFile(const fs::path& path, std::string& error) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        // The test can fail with no error code, as for a folder, so the message has a text of its
        // own for that case.
        error = path.string() + ": " + (ec ? ec.message() : std::string("not found or not a regular file"));
        return std::nullopt;
    }
    // Far above any layout a designer types; a larger file is refused unread.
    constexpr std::uintmax_t kMaxBytes = 64u * 1024u * 1024u;
    // When the size cannot be had, file_size returns the largest possible value and sets ec, so
    // the message looks at ec before blaming the size.
    if (fs::file_size(path, ec) > kMaxBytes || ec) {
        error = path.string() + ": " + (ec ? ec.message() : std::string("larger than 64 MiB"));
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    // The test is on the file, not on the string stream. Copying an empty file sets the fail bit
    // of the string stream alone, so an empty file is returned as an empty text and left to the
    // parser.
    if (!file) {
        error = path.string() + ": cannot be read";
        return std::nullopt;
    }
    return text.str();
}

}  // namespace

std::string QueuingAssets::PackFolder(const std::string& contentRoot) {
    return (fs::path(contentRoot) / "config" / "queuing_simulator").string();
}

// Reads the files in a fixed order and stops at the first refusal, so error describes one problem.
// The set is filled locally and returned whole, so a caller never sees a half-read one.
std::optional<QueuingAssets> QueuingAssets::Load(const std::string& folder,
                                                 const std::function<const AircraftModel*(const std::string&)>& resolve,
                                                 std::string& error) {
    QueuingAssets assets;
    // The steps shared by the four files; fill copies the value into its holder. FieldError is not
    // a std::exception, so it needs its own handler here. The last handler also takes what resolve
    // or the JSON library may throw.
    const auto read = [&](const char* file, const char* type, const auto& fill) {
        const fs::path path = fs::path(folder) / file;
        const std::optional<std::string> text = ReadFile(path, error);
        if (!text) return false;
        try {
            const json document = ConfigDocument::Parse(*text, path.string());
            CheckType(document, type);
            fill(Value(document));
            return true;
        } catch (const FieldError& e) {
            error = path.string() + ": " + e.field + ": " + e.reason;
        } catch (const ContentPackError& e) {
            // Parse was given the path, so its message is passed on without adding it again.
            error = e.what();
        } catch (const std::exception& e) {
            error = path.string() + ": " + e.what();
        }
        return false;
    };
    if (!read(kAirportFile, "AirportParametersDataHolder", [&](const json& v) { assets.Airport.Value = ReadAirport(v); })) return std::nullopt;
    if (!read(kFlightsFile, "FlightDataHolderList", [&](const json& v) { assets.Flights.Value = ReadFlights(v); })) return std::nullopt;
    if (!read(kAircraftFile, "GameAircraftDataHolderList", [&](const json& v) {
            if (!v.is_array()) throw FieldError{"value", "a list of aircraft model ids is needed"};
            if (v.size() > 1000) throw FieldError{"value", "more than 1000 models"};
            for (size_t i = 0; i < v.size(); ++i) {
                if (!v[i].is_string()) throw FieldError{Indexed("value", i), "an aircraft model id is needed"};
                const std::string id = v[i].get<std::string>();
                // With a resolver, ModelIds and Value grow together and entry i of one belongs to
                // entry i of the other. Without one, Value stays empty. Repeated ids are kept.
                assets.Aircraft.ModelIds.push_back(id);
                if (!resolve) continue;
                const AircraftModel* model = resolve(id);
                if (model == nullptr) throw FieldError{Indexed("value", i), "no aircraft model " + id + " in the content pack"};
                // A bare pointer is stored, so the models must outlive the assets.
                assets.Aircraft.Value.push_back(model);
            }
        }))
        return std::nullopt;
    if (!read(kSimulationFile, "SimulationParametersDataHolder", [&](const json& v) { assets.Simulation.Value = ReadSimulation(v); }))
        return std::nullopt;
    return assets;
}

// The float settings go through FloatJson so that loading and saving again does not change their
// digits; whole numbers need no such step.
std::string QueuingAssets::AirportText() const {
    const Airport::Parameters& p = Airport.Value;
    const auto& dep = p.FlightScheduleParameters.PassengerFlowOnDepartureParameters;
    const auto& arr = p.FlightScheduleParameters.PassengerFlowOnArrivalParameters;
    json value = json::object();
    value["checkInParameters"] = AreaJson(p.CheckInParameters);
    value["securityParameters"] = AreaJson(p.SecurityParameters);
    value["gateAreaParameters"] = AreaJson(p.GateAreaParameters);
    value["flightScheduleParameters"] = {
        {"passengerFlowOnDepartureParameters",
         {{"earlyPassengersPrc", FloatJson(dep.EarlyPassengersPrc)},
          {"latePassengersPrc", FloatJson(dep.LatePassengersPrc)},
          {"earlyPeriodPrc", FloatJson(dep.EarlyPeriodPrc)},
          {"latePeriodPrc", FloatJson(dep.LatePeriodPrc)},
          {"spawnDurationRelativeToFlightParkingTime", FloatJson(dep.SpawnDurationRelativeToFlightParkingTime)},
          {"startToArriveBeforeLandingSec", dep.StartToArriveBeforeLandingSec}}},
        {"passengerFlowOnArrivalParameters",
         {{"minDisembarkationDuration", FloatJson(arr.MinDisembarkationDuration)}, {"maxDisembarkationDuration", FloatJson(arr.MaxDisembarkationDuration)}}}};
    return Document("AirportParametersDataHolder", std::move(value));
}

// Writes the flights in their stored order. The type goes out as the number that ReadFlights casts
// back.
std::string QueuingAssets::FlightsText() const {
    json flights = json::array();
    for (const Flight& flight : Flights.Value)
        flights.push_back({{"flightNumber", flight.FlightNumber},
                           {"aircraft", {{"name", flight.Aircraft.Name}, {"pax", flight.Aircraft.Pax}}},
                           {"type", static_cast<int32_t>(flight.Type)},
                           {"boardingGateId", flight.BoardingGateId},
                           {"landingTime", flight.LandingTime},
                           {"boardingDurationSec", flight.BoardingDurationSec},
                           {"parkingDurationSec", flight.ParkingDurationSec}});
    return Document("FlightDataHolderList", std::move(flights));
}

// Written from the ids, not the resolved models, so a set loaded without a resolver saves its list
// intact.
std::string QueuingAssets::AircraftText() const { return Document("GameAircraftDataHolderList", json(Aircraft.ModelIds)); }

std::string QueuingAssets::SimulationText() const {
    const SimulationParameters& p = Simulation.Value;
    return Document("SimulationParametersDataHolder", {{"startTime", p.StartTime},
                                                       {"durationSec", p.DurationSec},
                                                       {"deltaTimeSec", p.DeltaTimeSec},
                                                       {"saveResultsStepSec", p.SaveResultsStepSec}});
}

// Replaces the files one at a time. If the third fails, the first two are already new while the
// third and fourth stay as they were. A folder that already exists is no error.
bool QueuingAssets::Save(const std::string& folder, std::string& error) const {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        error = "cannot create " + folder + ": " + ec.message();
        return false;
    }
    // All four texts are built before the first write, so an exception while making one, such as
    // for a name that is not valid UTF-8, leaves the existing files untouched.
    const std::pair<const char*, std::string> files[] = {
        {kAirportFile, AirportText()}, {kFlightsFile, FlightsText()}, {kAircraftFile, AircraftText()}, {kSimulationFile, SimulationText()}};
    for (const auto& [name, text] : files) {
        // Written beside, then renamed over: a failed write leaves the previous file whole.
        const fs::path path = fs::path(folder) / name;
        // In the same folder as its target, so the rename stays within one file system.
        const fs::path temp = fs::path(folder) / (std::string(name) + ".tmp");
        {
            // The inner block closes the stream before the rename, which Windows needs. Binary
            // mode keeps line ends the same on every platform.
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            out << text;
            // Pushes buffered bytes out before the test, so that a full disk shows up here and not
            // unseen in the destructor.
            out.flush();
            if (!out) {
                error = "cannot write " + temp.string();
                fs::remove(temp, ec);
                return false;
            }
        }
        fs::rename(temp, path, ec);
        if (ec) {
            // The message is made before the clean-up, because remove overwrites ec.
            error = "cannot replace " + path.string() + ": " + ec.message();
            fs::remove(temp, ec);
            return false;
        }
    }
    return true;
}

}  // namespace airport::Pellumbra
