#include "play/records.h"

#include "play/ports/ports.h"

Module_Records::Records Module_Records::theRecords;

namespace play {

std::string recordDateStamp(const ports::LocalTime& t)
{
    return std::to_string(t.year) + "/" + std::to_string(t.month) + "/" + std::to_string(t.day) + "  "
           + std::to_string(t.hour) + ":" + std::to_string(t.minute) + ":" + std::to_string(t.second);
}

double recordValue(const std::string& text)
{
    // As a number typed by hand is read: leading blanks, a sign, digits and
    // a fraction, as far as they go; text without digits reads as 0.
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    double value = 0.0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        value = value * 10.0 + (text[i++] - '0');
    if (i < text.size() && text[i] == '.') {
        double scale = 0.1;
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, scale /= 10.0)
            value += (text[i] - '0') * scale;
    }
    return negative ? -value : value;
}

bool updateRecord(Module_Records::Record& record, long long value)
{
    if (!(recordValue(record[0]) < static_cast<double>(value)))
        return false;
    record[0] = std::to_string(value);
    record[1] = recordDateStamp(ports::files().now());
    ports::files().Write_Records();
    return true;
}

}  // namespace play
