#include "cli/Messages.h"

#include <array>

namespace zorvane::cli {

namespace {

struct Texts {
    Message message;
    std::string_view english;
    std::string_view german;
    std::string_view french;
};

// The window's own wording and translations wherever it says the same thing.
constexpr std::array<Texts, kMessageCount> kTexts{{
    {Message::UnknownOption, "unknown option '%1'", "unbekannte Option „%1“",
     "option inconnue « %1 »"},
    {Message::MissingValue, "option '%1' needs a value", "die Option „%1“ braucht einen Wert",
     "l'option « %1 » demande une valeur"},
    {Message::UnexpectedValue, "option '%1' takes no value", "die Option „%1“ nimmt keinen Wert",
     "l'option « %1 » ne prend pas de valeur"},
    {Message::UnexpectedArgument, "unexpected argument '%1'", "unerwartetes Argument „%1“",
     "argument inattendu « %1 »"},
    {Message::NoCommand, "no command given: generate or strength",
     "kein Befehl angegeben: generate oder strength",
     "aucune commande indiquée : generate ou strength"},
    {Message::UnknownCommand, "unknown command '%1': generate or strength",
     "unbekannter Befehl „%1“: generate oder strength",
     "commande inconnue « %1 » : generate ou strength"},
    {Message::NotANumber, "'%1' is not a valid number for %2", "„%1“ ist keine gültige Zahl für %2",
     "« %1 » n'est pas un nombre valide pour %2"},
    {Message::NumberTooLarge, "'%1' is too large for %2", "„%1“ ist zu groß für %2",
     "« %1 » est trop grand pour %2"},
    {Message::UnknownValue, "unknown value '%1' for %2; choose one of: %3",
     "unbekannter Wert „%1“ für %2; möglich sind: %3",
     "valeur inconnue « %1 » pour %2 ; valeurs possibles : %3"},
    {Message::NotForStrength, "option '%1' does not apply to strength",
     "die Option „%1“ gilt nicht für strength", "l'option « %1 » ne s'applique pas à strength"},
    {Message::NumberOutOfRange, "%2 takes a number from %3 to %4, not '%1'",
     "%2 nimmt eine Zahl von %3 bis %4, nicht „%1“", "%2 attend un nombre de %3 à %4, pas « %1 »"},
    {Message::TooManyCharacters, "%2 takes at most %3 characters, not '%1'",
     "%2 nimmt höchstens %3 Zeichen, nicht „%1“", "%2 accepte au plus %3 caractères, pas « %1 »"},
    {Message::NotText,
     "the value of %1 is not text: it holds a control character or bytes that are not UTF-8",
     "der Wert von %1 ist kein Text: er enthält ein Steuerzeichen oder Bytes, die kein UTF-8 sind",
     "la valeur de %1 n'est pas du texte : elle contient un caractère de contrôle ou des octets "
     "qui ne sont pas de l'UTF-8"},
    {Message::SpecialNotAllowed,
     "'%1' is not allowed in %2: printable ASCII characters other than letters, digits and "
     "blanks, each once",
     "„%1“ ist in %2 nicht erlaubt: druckbare ASCII-Zeichen außer Buchstaben, Ziffern und "
     "Leerzeichen, jedes einmal",
     "« %1 » n'est pas permis dans %2 : caractères ASCII imprimables autres que lettres, chiffres "
     "et espaces, chacun une fois"},
    {Message::NoLettersLeft, "no characters are left for letters",
     "für Buchstaben bleiben keine Zeichen übrig", "il ne reste aucun caractère pour les lettres"},
    {Message::NoDigitsLeft, "no characters are left for digits",
     "für Ziffern bleiben keine Zeichen übrig", "il ne reste aucun caractère pour les chiffres"},
    {Message::NoSpecialsLeft, "no characters are left for special characters",
     "für Sonderzeichen bleiben keine Zeichen übrig",
     "il ne reste aucun caractère pour les caractères spéciaux"},
    {Message::OutputEndsInSlash, "the output file '%1' ends in a slash: name a file, not a folder",
     "die Ausgabedatei „%1“ endet mit einem Schrägstrich: geben Sie eine Datei an, keinen Ordner",
     "le fichier de sortie « %1 » se termine par une barre oblique : indiquez un fichier, pas un "
     "dossier"},
    {Message::UsageHint, "(try 'zorvane-cli --help')", "(siehe „zorvane-cli --help“)",
     "(voir « zorvane-cli --help »)"},
    {Message::CannotOpenFile, "Cannot open file \"%1\". %2",
     "Die Datei „%1“ kann nicht geöffnet werden. %2", "Impossible d'ouvrir le fichier « %1 ». %2"},
    {Message::CannotCreateFile, "Cannot create file \"%1\". %2",
     "Die Datei „%1“ kann nicht erstellt werden. %2", "Impossible de créer le fichier « %1 ». %2"},
    {Message::LinkOfAnotherUser, "Not following a link that another user placed in a shared folder",
     "Einer Verknüpfung, die ein anderer Benutzer in einem gemeinsamen Ordner angelegt hat, wird "
     "nicht gefolgt",
     "Un lien placé par un autre utilisateur dans un dossier partagé n'est pas suivi"},
    {Message::FolderNotWritable,
     "Permission denied: the folder must be writable, because saving replaces the file rather "
     "than writing into it",
     "Keine Berechtigung: Der Ordner muss beschreibbar sein, weil beim Speichern die Datei "
     "ersetzt und nicht überschrieben wird",
     "Permission refusée : le dossier doit être accessible en écriture, car l'enregistrement "
     "remplace le fichier au lieu de le réécrire"},
    {Message::LinkOwnedByAnotherUser,
     "Not following a link that belongs to the user %1: only links of your own or of root are "
     "followed for writing, so nothing was written",
     "Einer Verknüpfung des Benutzers %1 wird nicht gefolgt: Zum Schreiben werden nur eigene "
     "Verknüpfungen und solche von root verfolgt, daher wurde nichts geschrieben",
     "Un lien appartenant à l'utilisateur %1 n'est pas suivi : pour écrire, seuls vos propres "
     "liens et ceux de root sont suivis, rien n'a donc été écrit"},
    {Message::SpecialFile,
     "Is a named pipe, device or socket, which a save never replaces, so nothing was written",
     "Ist eine benannte Pipe, ein Gerät oder ein Socket, den das Speichern nie ersetzt, daher "
     "wurde nichts geschrieben",
     "Est un tube nommé, un périphérique ou un socket, que l'enregistrement ne remplace jamais, "
     "rien n'a donc été écrit"},
    {Message::AnotherUsersFileInStickyFolder,
     "Operation not permitted: the file belongs to another user and its folder is shared and "
     "sticky, so only that user may replace it",
     "Vorgang nicht zulässig: Die Datei gehört einem anderen Benutzer und ihr Ordner ist "
     "gemeinsam genutzt und mit dem Sticky-Bit versehen, daher darf nur dieser Benutzer sie "
     "ersetzen",
     "Opération non permise : le fichier appartient à un autre utilisateur et son dossier est "
     "partagé avec le bit collant, seul cet utilisateur peut donc le remplacer"},
    {Message::NoDictionary, "there is no dictionary at \"%1\"",
     "es gibt kein Wörterbuch unter „%1“", "il n'y a pas de dictionnaire à « %1 »"},
    {Message::EmptyDictionary, "the dictionary \"%1\" holds no words",
     "das Wörterbuch „%1“ enthält keine Wörter", "le dictionnaire « %1 » ne contient aucun mot"},
    {Message::NoHomeFolder,
     "there is no home folder for this user, so there is no dictionary; name one with "
     "--dictionary",
     "dieser Benutzer hat keinen persönlichen Ordner und daher kein Wörterbuch; geben Sie eines "
     "mit --dictionary an",
     "cet utilisateur n'a pas de dossier personnel, donc pas de dictionnaire ; indiquez-en un "
     "avec --dictionary"},
    {Message::OnlyHiddenWords,
     "every word of the dictionary \"%1\" holds characters that cannot be seen",
     "jedes Wort des Wörterbuchs „%1“ enthält unsichtbare Zeichen",
     "chaque mot du dictionnaire « %1 » contient des caractères invisibles"},
    {Message::CannotReadInput, "cannot read standard input: %1",
     "die Standardeingabe kann nicht gelesen werden: %1",
     "impossible de lire l'entrée standard : %1"},
    {Message::InputTooLarge,
     "standard input holds more than %1 MiB, the most a dictionary may hold",
     "die Standardeingabe enthält mehr als %1 MiB, mehr als ein Wörterbuch enthalten darf",
     "l'entrée standard contient plus de %1 Mio, plus qu'un dictionnaire ne peut en contenir"},
    {Message::InputHoldsNoWords, "standard input holds no words",
     "die Standardeingabe enthält keine Wörter", "l'entrée standard ne contient aucun mot"},
    {Message::InputOnlyHiddenWords,
     "every word on standard input holds characters that cannot be seen",
     "jedes Wort der Standardeingabe enthält unsichtbare Zeichen",
     "chaque mot de l'entrée standard contient des caractères invisibles"},
    {Message::CannotWriteOutput, "cannot write to standard output: %1",
     "die Standardausgabe kann nicht beschrieben werden: %1",
     "impossible d'écrire sur la sortie standard : %1"},
    {Message::CannotWriteStream, "cannot write to \"%1\": %2",
     "in „%1“ kann nicht geschrieben werden: %2", "impossible d'écrire dans « %1 » : %2"},
    {Message::PasswordTooLong, "a password this long would take more than %1 GB of memory",
     "ein so langes Passwort würde mehr als %1 GB Arbeitsspeicher belegen",
     "un mot de passe aussi long occuperait plus de %1 Go de mémoire"},
    {Message::OutOfMemory, "Out of memory", "Nicht genügend Arbeitsspeicher",
     "Mémoire insuffisante"},
    {Message::StrengthBits, "Strength: %1 bits (%2)", "Stärke: %1 Bit (%2)",
     "Robustesse : %1 bits (%2)"},
    {Message::StrengthOneBit, "Strength: 1 bit (%1)", "Stärke: 1 Bit (%1)",
     "Robustesse : 1 bit (%1)"},
    {Message::Poor, "Poor", "Sehr schwach", "Très faible"},
    {Message::Weak, "Weak", "Schwach", "Faible"},
    {Message::Good, "Good", "Gut", "Bonne"},
    {Message::Excellent, "Excellent", "Ausgezeichnet", "Excellente"},
}};

constexpr bool InMessageOrder() {
    for (std::size_t index = 0; index < kTexts.size(); ++index) {
        if (static_cast<std::size_t>(kTexts[index].message) != index) {
            return false;
        }
    }
    return true;
}
static_assert(InMessageOrder(), "every message has one row, in the order of the enumeration");

// The language an entry such as "de_DE.UTF-8", "fr" or "C" names; absent
// when the program does not speak it.
enum class Entry { English, German, French, Other };

Entry LanguageOfEntry(std::string_view entry) {
    const std::string_view language = entry.substr(0, entry.find_first_of("_.@-"));
    if (language == "C" || language == "POSIX" || language == "en") {
        return Entry::English;
    }
    if (language == "de") {
        return Entry::German;
    }
    if (language == "fr") {
        return Entry::French;
    }
    return Entry::Other;
}

std::string_view Variable(EnvironmentReader readEnvironment, const char* name) {
    const char* value = readEnvironment(name);
    return value == nullptr ? std::string_view() : std::string_view(value);
}

} // namespace

Language ChosenLanguage(EnvironmentReader readEnvironment) {
    std::string_view entries = Variable(readEnvironment, "LANGUAGE");
    if (entries.empty()) {
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            entries = Variable(readEnvironment, name);
            if (!entries.empty()) {
                break;
            }
        }
    }
    while (!entries.empty()) {
        const std::size_t colon = entries.find(':');
        switch (LanguageOfEntry(entries.substr(0, colon))) {
        case Entry::English:
            return Language::English;
        case Entry::German:
            return Language::German;
        case Entry::French:
            return Language::French;
        case Entry::Other:
            break;
        }
        entries = colon == std::string_view::npos ? std::string_view() : entries.substr(colon + 1);
    }
    return Language::English;
}

std::optional<Message> RefusalMessage(FileRefusal refusal) {
    switch (refusal) {
    case FileRefusal::None:
        break;
    case FileRefusal::LinkOfAnotherUser:
        return Message::LinkOfAnotherUser;
    case FileRefusal::FolderNotWritable:
        return Message::FolderNotWritable;
    case FileRefusal::LinkOwnedByAnotherUser:
        return Message::LinkOwnedByAnotherUser;
    case FileRefusal::SpecialFile:
        return Message::SpecialFile;
    case FileRefusal::AnotherUsersFileInStickyFolder:
        return Message::AnotherUsersFileInStickyFolder;
    }
    return std::nullopt;
}

std::string_view MessageText(Message message, Language language) {
    const Texts& texts = kTexts[static_cast<std::size_t>(message)];
    switch (language) {
    case Language::German:
        return texts.german;
    case Language::French:
        return texts.french;
    case Language::English:
        break;
    }
    return texts.english;
}

std::string FillIn(std::string_view pattern, std::span<const std::string> arguments) {
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char next = at + 1 < pattern.size() ? pattern[at + 1] : '\0';
        const auto number = static_cast<std::size_t>(next - '0');
        if (pattern[at] == '%' && next >= '1' && next <= '9' && number <= arguments.size()) {
            text.append(arguments[number - 1]);
            ++at;
        } else {
            text.push_back(pattern[at]);
        }
    }
    return text;
}

} // namespace zorvane::cli
