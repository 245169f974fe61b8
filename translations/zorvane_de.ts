<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CoreLimits</name>
    <message>
        <source>The list cannot hold that many rows.</source>
        <translation>Die Liste kann nicht so viele Zeilen aufnehmen.</translation>
    </message>
    <message>
        <source>The list cannot hold more than 4 GiB of passwords.</source>
        <translation>Die Liste kann nicht mehr als 4 GiB Passwörter aufnehmen.</translation>
    </message>
    <message>
        <source>The word list cannot hold more than 4 GiB of words.</source>
        <translation>Die Wortliste kann nicht mehr als 4 GiB Wörter aufnehmen.</translation>
    </message>
</context>
<context>
    <name>DesktopPrompter</name>
    <message>
        <source>Zorvane</source>
        <translation>Zorvane</translation>
    </message>
</context>
<context>
    <name>FileRefusal</name>
    <message>
        <source>Not following a link that another user placed in a shared folder</source>
        <translation>Einer Verknüpfung, die ein anderer Benutzer in einem gemeinsamen Ordner angelegt hat, wird nicht gefolgt</translation>
    </message>
    <message>
        <source>Permission denied: the folder must be writable, because saving replaces the file rather than writing into it</source>
        <translation>Keine Berechtigung: Der Ordner muss beschreibbar sein, weil beim Speichern die Datei ersetzt und nicht überschrieben wird</translation>
    </message>
    <message>
        <source>Not following a link that belongs to the user %1: only links of your own or of root are followed for writing, so nothing was written</source>
        <translation>Einer Verknüpfung des Benutzers %1 wird nicht gefolgt: Zum Schreiben werden nur eigene Verknüpfungen und solche von root verfolgt, daher wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>Is a named pipe, device or socket, which a save never replaces, so nothing was written</source>
        <translation>Ist eine benannte Pipe, ein Gerät oder ein Socket, den das Speichern nie ersetzt, daher wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>Operation not permitted: the file belongs to another user and its folder is shared and sticky, so only that user may replace it</source>
        <translation>Vorgang nicht zulässig: Die Datei gehört einem anderen Benutzer und ihr Ordner ist gemeinsam genutzt und mit dem Sticky-Bit versehen, daher darf nur dieser Benutzer sie ersetzen</translation>
    </message>
    <message>
        <source>Is a named pipe, not a regular file</source>
        <translation>Ist eine benannte Pipe, keine reguläre Datei</translation>
    </message>
    <message>
        <source>Is a device, not a regular file</source>
        <translation>Ist ein Gerät, keine reguläre Datei</translation>
    </message>
    <message>
        <source>Is a socket, not a regular file</source>
        <translation>Ist ein Socket, keine reguläre Datei</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <source>File too large (the limit is %1 MiB)</source>
        <translation>Datei zu groß (die Grenze liegt bei %1 MiB)</translation>
    </message>
</context>
<context>
    <name>RunRefusal</name>
    <message>
        <source>No characters are left for digits !</source>
        <translation>Für Ziffern bleiben keine Zeichen übrig !</translation>
    </message>
    <message>
        <source>No characters are left for special characters !</source>
        <translation>Für Sonderzeichen bleiben keine Zeichen übrig !</translation>
    </message>
    <message>
        <source>No characters are left for letters !</source>
        <translation>Für Buchstaben bleiben keine Zeichen übrig !</translation>
    </message>
    <message>
        <source>The length is too short to hold a character of each class !</source>
        <translation>Die Länge reicht nicht für ein Zeichen jeder Klasse !</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Zorvane</source>
        <translation>Zorvane</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Zorvane developers. All rights reserved.</source>
        <translation>Copyright © 2026 die Zorvane-Entwickler. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Visit Website</source>
        <translation>Website besuchen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Mitwirkende</translation>
    </message>
    <message>
        <source>&amp;Credits</source>
        <translation>&amp;Mitwirkende</translation>
    </message>
</context>
<context>
    <name>TfrmDict</name>
    <message>
        <source>Zorvane - Dictionary</source>
        <translation>Zorvane - Wörterbuch</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>The word to add to your dictionary</source>
        <translation>Das Wort, das Ihrem Wörterbuch hinzugefügt wird</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Wortliste</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Total Words</source>
        <translation>Wörter insgesamt</translation>
    </message>
    <message>
        <source>&amp;Word</source>
        <translation>&amp;Wort</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Import words</source>
        <translation>Wörter importieren</translation>
    </message>
    <message>
        <source>Adds the words of a text file, one a line, to your dictionary</source>
        <translation>Fügt Ihrem Wörterbuch die Wörter einer Textdatei hinzu, eines je Zeile</translation>
    </message>
    <message>
        <source>&amp;Import words…</source>
        <translation>Wörter &amp;importieren…</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Zorvane</source>
        <translation>Zorvane</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>How many passwords to generate</source>
        <translation>Wie viele Passwörter generiert werden</translation>
    </message>
    <message>
        <source>Quantity arrows</source>
        <translation>Pfeile für die Anzahl</translation>
    </message>
    <message>
        <source>Increase quantity</source>
        <translation>Anzahl erhöhen</translation>
    </message>
    <message>
        <source>Decrease quantity</source>
        <translation>Anzahl verringern</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>How many characters each password has</source>
        <translation>Wie viele Zeichen jedes Passwort hat</translation>
    </message>
    <message>
        <source>Length arrows</source>
        <translation>Pfeile für die Länge</translation>
    </message>
    <message>
        <source>Increase length</source>
        <translation>Länge erhöhen</translation>
    </message>
    <message>
        <source>Decrease length</source>
        <translation>Länge verringern</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>Schreibweise</translation>
    </message>
    <message>
        <source>UpperCase</source>
        <translation>Großbuchstaben</translation>
    </message>
    <message>
        <source>LowerCase</source>
        <translation>Kleinbuchstaben</translation>
    </message>
    <message>
        <source>Random case</source>
        <translation>Zufällige Schreibweise</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Which characters the passwords are made of</source>
        <translation>Aus welchen Zeichen die Passwörter bestehen</translation>
    </message>
    <message>
        <source>Alphabets</source>
        <translation>Buchstaben</translation>
    </message>
    <message>
        <source>Numeric</source>
        <translation>Ziffern</translation>
    </message>
    <message>
        <source>AlphaNumeric</source>
        <translation>Buchstaben und Ziffern</translation>
    </message>
    <message>
        <source>Special Characters</source>
        <translation>Sonderzeichen</translation>
    </message>
    <message>
        <source>AlphaSpecial</source>
        <translation>Buchstaben und Sonderzeichen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Use Dictionary</source>
        <translation>Wörterbuch verwenden</translation>
    </message>
    <message>
        <source>Put a word from your dictionary into each password</source>
        <translation>Ein Wort aus Ihrem Wörterbuch in jedes Passwort einfügen</translation>
    </message>
    <message>
        <source>Prefix Word</source>
        <translation>Wort voranstellen</translation>
    </message>
    <message>
        <source>Suffix Word</source>
        <translation>Wort anhängen</translation>
    </message>
    <message>
        <source>Password list</source>
        <translation>Passwortliste</translation>
    </message>
    <message>
        <source>Generate Passwords</source>
        <translation>Passwörter generieren</translation>
    </message>
    <message>
        <source>Click here to generate password</source>
        <translation>Hier klicken, um Passwörter zu generieren</translation>
    </message>
    <message>
        <source>&amp;Generate Passwords</source>
        <translation>Passwörter &amp;generieren</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>Liste &amp;leeren</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Click here to copy selected passwords to clipboard</source>
        <translation>Hier klicken, um die ausgewählten Passwörter in die Zwischenablage zu kopieren</translation>
    </message>
    <message>
        <source>Cop&amp;y to clipboard</source>
        <translation>In die Zwischenablage &amp;kopieren</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>In Datei speichern</translation>
    </message>
    <message>
        <source>Click here to save password list to a text file</source>
        <translation>Hier klicken, um die Passwortliste in einer Textdatei zu speichern</translation>
    </message>
    <message>
        <source>&amp;Save to file</source>
        <translation>In Datei &amp;speichern</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Wörterbuch</translation>
    </message>
    <message>
        <source>Manage your dictionary</source>
        <translation>Ihr Wörterbuch verwalten</translation>
    </message>
    <message>
        <source>&amp;Dictionary </source>
        <translation>&amp;Wörterbuch </translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Save list to text file</source>
        <translation>Liste als Textdatei speichern</translation>
    </message>
    <message>
        <source>E&amp;xit Zorvane</source>
        <translation>Zorvane &amp;beenden</translation>
    </message>
    <message>
        <source>Alt+X</source>
        <translation>Alt+X</translation>
    </message>
    <message>
        <source>Copy list to clipboard</source>
        <translation>Liste in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>&amp;How to use</source>
        <translation>&amp;Anleitung</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Contact technical support</source>
        <translation>Technischen Support kontaktieren</translation>
    </message>
    <message>
        <source>Get more useful tools</source>
        <translation>Weitere nützliche Programme</translation>
    </message>
    <message>
        <source>&amp;About Zorvane</source>
        <translation>Ü&amp;ber Zorvane</translation>
    </message>
    <message>
        <source>&amp;Quantity</source>
        <translation>&amp;Anzahl</translation>
    </message>
    <message>
        <source>&amp;Length</source>
        <translation>Lä&amp;nge</translation>
    </message>
    <message>
        <source>&amp;Type</source>
        <translation>&amp;Typ</translation>
    </message>
    <message>
        <source>&amp;Use Dictionary</source>
        <translation>Wörterbuch &amp;verwenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Leave out look-alike characters</source>
        <translation>Verwechselbare Zeichen weglassen</translation>
    </message>
    <message>
        <source>Never use 0, 1, I, i, L, l, O or o</source>
        <translation>Nie 0, 1, I, i, L, l, O oder o verwenden</translation>
    </message>
    <message>
        <source>Leave out these characters</source>
        <translation>Diese Zeichen weglassen</translation>
    </message>
    <message>
        <source>Characters that never appear among the generated characters; a letter leaves out both cases</source>
        <translation>Zeichen, die nie unter den erzeugten Zeichen vorkommen; ein Buchstabe schließt beide Schreibweisen aus</translation>
    </message>
    <message>
        <source>A letter leaves out both cases; dictionary words are never changed</source>
        <translation>Ein Buchstabe schließt beide Schreibweisen aus; Wörter aus dem Wörterbuch bleiben unverändert</translation>
    </message>
    <message>
        <source>S&amp;pecial characters:</source>
        <translation>Sonderzeich&amp;en:</translation>
    </message>
    <message>
        <source>Special characters</source>
        <translation>Sonderzeichen</translation>
    </message>
    <message>
        <source>&amp;Words per password:</source>
        <translation>Wörter &amp;pro Passwort:</translation>
    </message>
    <message>
        <source>Words per password</source>
        <translation>Wörter pro Passwort</translation>
    </message>
    <message>
        <source>How many dictionary words each password carries when Use Dictionary is ticked</source>
        <translation>Wie viele Wörter aus dem Wörterbuch jedes Passwort enthält, wenn „Wörterbuch verwenden“ angekreuzt ist</translation>
    </message>
    <message>
        <source>Words per password arrows</source>
        <translation>Pfeile für Wörter pro Passwort</translation>
    </message>
    <message>
        <source>More words per password</source>
        <translation>Mehr Wörter pro Passwort</translation>
    </message>
    <message>
        <source>Fewer words per password</source>
        <translation>Weniger Wörter pro Passwort</translation>
    </message>
    <message>
        <source>Separ&amp;ator:</source>
        <translation>Trennzei&amp;chen:</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Trennzeichen</translation>
    </message>
    <message>
        <source>What stands between the words of a password; may be empty</source>
        <translation>Was zwischen den Wörtern eines Passworts steht; darf leer sein</translation>
    </message>
    <message>
        <source>Colour digits and special characters</source>
        <translation>Ziffern und Sonderzeichen einfärben</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Every option on this page back to its default</source>
        <translation>Alle Optionen dieser Seite auf ihre Vorgabe zurück</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>Zu&amp;rücksetzen</translation>
    </message>
    <message>
        <source>Leave out loo&amp;k-alike characters</source>
        <translation>Verwechselbare Ze&amp;ichen weglassen</translation>
    </message>
    <message>
        <source>Lea&amp;ve out these characters:</source>
        <translation>Diese &amp;Zeichen weglassen:</translation>
    </message>
    <message>
        <source>Colour digits a&amp;nd special characters</source>
        <translation>Ziffern und Sonderzeichen ein&amp;färben</translation>
    </message>
    <message>
        <source>Clear the clipboard after a copy</source>
        <translation>Zwischenablage nach dem Kopieren leeren</translation>
    </message>
    <message>
        <source>Clear the clip&amp;board after</source>
        <translation>Zwischenablage a&amp;utomatisch leeren nach</translation>
    </message>
    <message>
        <source>Seconds before the clipboard clears</source>
        <translation>Sekunden bis zum Leeren der Zwischenablage</translation>
    </message>
    <message>
        <source>Seconds before the clipboard clears arrows</source>
        <translation>Pfeile für die Sekunden bis zum Leeren der Zwischenablage</translation>
    </message>
    <message>
        <source>More seconds</source>
        <translation>Mehr Sekunden</translation>
    </message>
    <message>
        <source>Fewer seconds</source>
        <translation>Weniger Sekunden</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Passphrase</translation>
    </message>
    <message>
        <source>Six words from the built-in list, nothing else: sets Use Dictionary and the Options page, then goes to Quantity</source>
        <translation>Sechs Wörter aus der eingebauten Liste, sonst nichts: setzt „Wörterbuch verwenden“ und die Seite Optionen, dann geht es zur Anzahl</translation>
    </message>
    <message>
        <source>Six words from the built-in list, nothing else</source>
        <translation>Sechs Wörter aus der eingebauten Liste, sonst nichts</translation>
    </message>
    <message>
        <source>Words fro&amp;m:</source>
        <translation>W&amp;örter nehmen aus:</translation>
    </message>
    <message>
        <source>Words from</source>
        <translation>Wörter aus</translation>
    </message>
    <message>
        <source>Where the words of Use Dictionary come from</source>
        <translation>Woher die Wörter von „Wörterbuch verwenden“ kommen</translation>
    </message>
    <message>
        <source>My dictionary</source>
        <translation>Mein Wörterbuch</translation>
    </message>
    <message>
        <source>The built-in list</source>
        <translation>Die eingebaute Liste</translation>
    </message>
    <message>
        <source>Words only</source>
        <translation>Nur Wörter</translation>
    </message>
    <message>
        <source>The password is its words alone; Length is not used</source>
        <translation>Das Passwort besteht nur aus seinen Wörtern; die Länge wird nicht verwendet</translation>
    </message>
    <message>
        <source>Capitalise each word</source>
        <translation>Jedes Wort großschreiben</translation>
    </message>
    <message>
        <source>Each word starts with a capital letter</source>
        <translation>Jedes Wort beginnt mit einem Großbuchstaben</translation>
    </message>
    <message>
        <source>Capital&amp;ise each word</source>
        <translation>&amp;Jedes Wort großschreiben</translation>
    </message>
    <message>
        <source>Add a digit</source>
        <translation>Eine Ziffer anfügen</translation>
    </message>
    <message>
        <source>One random digit after one randomly chosen word</source>
        <translation>Eine zufällige Ziffer nach einem zufällig gewählten Wort</translation>
    </message>
    <message>
        <source>Mix the character classes</source>
        <translation>Zeichenklassen mischen</translation>
    </message>
    <message>
        <source>Any character of the type anywhere, each class at least once</source>
        <translation>Jedes Zeichen des Typs an jeder Stelle, jede Klasse mindestens einmal</translation>
    </message>
    <message>
        <source>Mi&amp;x the character classes</source>
        <translation>Zeichenklassen &amp;mischen</translation>
    </message>
</context>
<context>
    <name>UserTexts</name>
    <message>
        <source>Weak</source>
        <translation>Schwach</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Ausgezeichnet</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Sehr schwach</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht erstellt werden. %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Listenindex außerhalb des gültigen Bereichs (%1)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige Ganzzahl</translation>
    </message>
    <message>
        <source>Cannot open clipboard</source>
        <translation>Die Zwischenablage kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Please enter a proper word !</source>
        <translation>Bitte geben Sie ein gültiges Wort ein!</translation>
    </message>
    <message>
        <source>This word is already present in the dictionary !</source>
        <translation>Dieses Wort ist bereits im Wörterbuch vorhanden!</translation>
    </message>
    <message>
        <source>The dictionary would be larger than %1 MiB, the most Zorvane can read back, so the file was not changed !</source>
        <translation>Das Wörterbuch wäre größer als %1 MiB, mehr als Zorvane wieder lesen kann. Die Datei wurde daher nicht geändert!</translation>
    </message>
    <message>
        <source>This word holds characters that cannot be seen, such as control characters or direction marks, please type it without them !</source>
        <translation>Dieses Wort enthält unsichtbare Zeichen wie Steuerzeichen oder Richtungsmarken. Bitte geben Sie es ohne sie ein!</translation>
    </message>
    <message>
        <source>The dictionary cannot grow beyond %1 MiB, please remove words before adding more !</source>
        <translation>Das Wörterbuch kann nicht größer als %1 MiB werden. Bitte entfernen Sie Wörter, bevor Sie weitere hinzufügen!</translation>
    </message>
    <message>
        <source>Another copy of Zorvane is saving the dictionary, so the words were not saved. Close the dictionary manager again in a moment !</source>
        <translation>Ein anderes Zorvane speichert gerade das Wörterbuch, daher wurden die Wörter nicht gespeichert. Schließen Sie die Wörterbuchverwaltung gleich noch einmal !</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Nothing to save: the list is empty</source>
        <translation>Nichts zu speichern: Die Liste ist leer</translation>
    </message>
    <message>
        <source>Nothing to copy: the list is empty</source>
        <translation>Nichts zu kopieren: Die Liste ist leer</translation>
    </message>
    <message numerus="yes">
        <source>Strength: %n bits (%1)</source>
        <translation>
            <numerusform>Stärke: %n Bit (%1)</numerusform>
            <numerusform>Stärke: %n Bit (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Strength of these options: %n bits (%1)</source>
        <translation>
            <numerusform>Stärke dieser Optionen: %n Bit (%1)</numerusform>
            <numerusform>Stärke dieser Optionen: %n Bit (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows repeat an earlier one</source>
        <translation>
            <numerusform>%n Zeile wiederholt eine frühere</numerusform>
            <numerusform>%n Zeilen wiederholen eine frühere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n passwords generated</source>
        <translation>
            <numerusform>%n Passwort erzeugt</numerusform>
            <numerusform>%n Passwörter erzeugt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln passwords saved to %1</source>
        <translation>
            <numerusform>%Ln Passwort in %1 gespeichert</numerusform>
            <numerusform>%Ln Passwörter in %1 gespeichert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln passwords copied</source>
        <translation>
            <numerusform>%Ln Passwort kopiert</numerusform>
            <numerusform>%Ln Passwörter kopiert</numerusform>
        </translation>
    </message>
    <message>
        <source>Loading the Dictionary</source>
        <translation>Wörterbuch wird geladen</translation>
    </message>
    <message>
        <source>Reading the words of the dictionary…</source>
        <translation>Die Wörter des Wörterbuchs werden gelesen…</translation>
    </message>
    <message>
        <source>The dictionary was not loaded: its loading was cancelled. Its file is unchanged and is loaded at the next start.</source>
        <translation>Das Wörterbuch wurde nicht geladen: Das Laden wurde abgebrochen. Seine Datei ist unverändert und wird beim nächsten Start geladen.</translation>
    </message>
</context>
<context>
    <name>zorvane-cli</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>die Option „%1“ braucht einen Wert</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>die Option „%1“ nimmt keinen Wert</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid number for %2</source>
        <translation>„%1“ ist keine gültige Zahl für %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large for %2</source>
        <translation>„%1“ ist zu groß für %2</translation>
    </message>
    <message>
        <source>unknown value &apos;%1&apos; for %2; choose one of: %3</source>
        <translation>unbekannter Wert „%1“ für %2; möglich sind: %3</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; does not apply to strength</source>
        <translation>die Option „%1“ gilt nicht für strength</translation>
    </message>
    <message>
        <source>%2 takes a number from %3 to %4, not &apos;%1&apos;</source>
        <translation>%2 nimmt eine Zahl von %3 bis %4, nicht „%1“</translation>
    </message>
    <message>
        <source>the value of %1 is not text: it holds a control character or bytes that are not UTF-8</source>
        <translation>der Wert von %1 ist kein Text: er enthält ein Steuerzeichen oder Bytes, die kein UTF-8 sind</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not allowed in %2: printable ASCII characters other than letters, digits and blanks, each once</source>
        <translation>„%1“ ist in %2 nicht erlaubt: druckbare ASCII-Zeichen außer Buchstaben, Ziffern und Leerzeichen, jedes einmal</translation>
    </message>
    <message>
        <source>the output file &apos;%1&apos; ends in a slash: name a file, not a folder</source>
        <translation>die Ausgabedatei „%1“ endet mit einem Schrägstrich: geben Sie eine Datei an, keinen Ordner</translation>
    </message>
    <message>
        <source>(try &apos;zorvane-cli --help&apos;)</source>
        <translation>(siehe „zorvane-cli --help“)</translation>
    </message>
    <message>
        <source>there is no dictionary at &quot;%1&quot;</source>
        <translation>es gibt kein Wörterbuch unter „%1“</translation>
    </message>
    <message>
        <source>the dictionary &quot;%1&quot; holds no words</source>
        <translation>das Wörterbuch „%1“ enthält keine Wörter</translation>
    </message>
    <message>
        <source>there is no home folder for this user, so there is no dictionary; name one with --dictionary</source>
        <translation>dieser Benutzer hat keinen persönlichen Ordner und daher kein Wörterbuch; geben Sie eines mit --dictionary an</translation>
    </message>
    <message>
        <source>every word of the dictionary &quot;%1&quot; holds characters that cannot be seen</source>
        <translation>jedes Wort des Wörterbuchs „%1“ enthält unsichtbare Zeichen</translation>
    </message>
    <message>
        <source>cannot read standard input: %1</source>
        <translation>die Standardeingabe kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>standard input holds more than %1 MiB, the most a dictionary may hold</source>
        <translation>die Standardeingabe enthält mehr als %1 MiB, mehr als ein Wörterbuch enthalten darf</translation>
    </message>
    <message>
        <source>standard input holds no words</source>
        <translation>die Standardeingabe enthält keine Wörter</translation>
    </message>
    <message>
        <source>every word on standard input holds characters that cannot be seen</source>
        <translation>jedes Wort der Standardeingabe enthält unsichtbare Zeichen</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>die Standardausgabe kann nicht beschrieben werden: %1</translation>
    </message>
    <message>
        <source>cannot write to &quot;%1&quot;: %2</source>
        <translation>in „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>a password this long would take more than %1 GB of memory</source>
        <translation>ein so langes Passwort würde mehr als %1 GB Arbeitsspeicher belegen</translation>
    </message>
    <message>
        <source>no command given: generate, passphrase or strength</source>
        <translation>kein Befehl angegeben: generate, passphrase oder strength</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;: generate, passphrase or strength</source>
        <translation>unbekannter Befehl „%1“: generate, passphrase oder strength</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs words: add -w prefix or -w suffix, or use &apos;zorvane-cli passphrase&apos;</source>
        <translation>die Option „%1“ braucht Wörter: -w prefix oder -w suffix angeben oder „zorvane-cli passphrase“ verwenden</translation>
    </message>
    <message>
        <source>a length of 0 makes empty passwords: give -l 1 or more, or words with -w</source>
        <translation>eine Länge von 0 ergibt leere Passwörter: -l 1 oder mehr angeben oder Wörter mit -w</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; does not apply to passphrase</source>
        <translation>die Option „%1“ gilt nicht für passphrase</translation>
    </message>
    <message numerus="yes">
        <source>%2 takes at most %n characters, not &apos;%1&apos;</source>
        <translation>
            <numerusform>%2 nimmt höchstens %n Zeichen, nicht „%1“</numerusform>
            <numerusform>%2 nimmt höchstens %n Zeichen, nicht „%1“</numerusform>
        </translation>
    </message>
    <message>
        <source>how many passwords to print (default 1)</source>
        <translation>wie viele Passwörter ausgegeben werden (Vorgabe 1)</translation>
    </message>
    <message>
        <source>characters in each password, words included
(default 10)</source>
        <translation>Zeichen je Passwort, Wörter eingerechnet (Vorgabe 10)</translation>
    </message>
    <message>
        <source>alphabets, numeric, alphanumeric, special,
alphaspecial or all (default alphabets)</source>
        <translation>alphabets, numeric, alphanumeric, special,
alphaspecial oder all (Vorgabe alphabets)</translation>
    </message>
    <message>
        <source>upper, lower or random (default random)</source>
        <translation>upper, lower oder random (Vorgabe random)</translation>
    </message>
    <message>
        <source>draw every generated character from all the type&apos;s
classes together, each class at least once, each
letter&apos;s case on its own with --case random</source>
        <translation>jedes erzeugte Zeichen aus allen Klassen des Typs
zugleich ziehen, jede Klasse mindestens einmal, die
Schreibung jedes Buchstabens einzeln mit --case random</translation>
    </message>
    <message>
        <source>prefix or suffix: dictionary words at the start or
the end</source>
        <translation>prefix oder suffix: Wörter aus dem Wörterbuch am
Anfang oder am Ende</translation>
    </message>
    <message>
        <source>how many words each password carries, 1 to 10
(default 1; 6 for passphrase)</source>
        <translation>wie viele Wörter jedes Passwort trägt, 1 bis 10
(Vorgabe 1; 6 für passphrase)</translation>
    </message>
    <message>
        <source>what joins the words, up to 3 characters (default -)</source>
        <translation>was die Wörter verbindet, bis zu 3 Zeichen (Vorgabe -)</translation>
    </message>
    <message>
        <source>take the words from FILE instead of the dictionary
(or of the built-in list for passphrase);
- reads them from standard input</source>
        <translation>die Wörter aus FILE statt aus dem Wörterbuch nehmen
(bei passphrase statt aus der eingebauten Liste);
- liest sie von der Standardeingabe</translation>
    </message>
    <message>
        <source>each word&apos;s first letter in upper case</source>
        <translation>den ersten Buchstaben jedes Worts großschreiben</translation>
    </message>
    <message>
        <source>one random digit after one randomly chosen word</source>
        <translation>eine zufällige Ziffer hinter einem zufälligen Wort</translation>
    </message>
    <message>
        <source>leave out 0, 1, i, l and o in both cases</source>
        <translation>0, 1, i, l und o groß wie klein weglassen</translation>
    </message>
    <message>
        <source>leave out these characters (a letter in both cases)</source>
        <translation>diese Zeichen weglassen (Buchstaben groß wie klein)</translation>
    </message>
    <message>
        <source>the special characters to draw from (default !@#$&amp;*%)</source>
        <translation>die Sonderzeichen, aus denen gezogen wird
(Vorgabe !@#$&amp;*%)</translation>
    </message>
    <message>
        <source>plain (one per line), list (a saved list file),
csv (as the window saves it) or json (default plain)</source>
        <translation>plain (eines je Zeile), list (eine gespeicherte
Listendatei), csv (wie das Fenster speichert) oder
json (Vorgabe plain)</translation>
    </message>
    <message>
        <source>write FILE as the window saves a list (atomically,
readable by you alone) instead of standard output;
- is standard output, and an existing pipe or
device is written as a stream, never replaced</source>
        <translation>FILE schreiben, wie das Fenster eine Liste speichert
(atomar, nur für Sie lesbar) statt auf die
Standardausgabe; - ist die Standardausgabe, und eine
vorhandene Pipe oder ein Gerät wird als Strom
beschrieben, nie ersetzt</translation>
    </message>
    <message>
        <source>also print the strength line to standard error</source>
        <translation>auch die Stärkezeile auf die Standardfehlerausgabe
schreiben</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>diese Hilfe zeigen und beenden</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>die Version zeigen und beenden</translation>
    </message>
    <message>
        <source>Usage: zorvane-cli generate [OPTION]...   print passwords
  or:  zorvane-cli passphrase [OPTION]... print passphrases: six words from the
                                          built-in list joined by -
  or:  zorvane-cli strength [OPTION]...   print the strength of these options
  or:  zorvane-cli --help | --version
Make random passwords as the Zorvane window makes them, for scripts.

Options:
</source>
        <translation>Aufruf: zorvane-cli generate [OPTION]...   Passwörter ausgeben
  oder: zorvane-cli passphrase [OPTION]... Passphrasen ausgeben: sechs
                                           eingebaute Wörter, mit - verbunden
  oder: zorvane-cli strength [OPTION]...   die Stärke dieser Optionen ausgeben
  oder: zorvane-cli --help | --version
Macht zufällige Passwörter, wie das Zorvane-Fenster sie macht, für Skripte.

Optionen:
</translation>
    </message>
    <message>
        <source>
The dictionary is the window&apos;s: zorvane.dic beside the program when one is
there, else $XDG_DATA_HOME/zorvane/zorvane.dic (~/.local/share/zorvane/).

passphrase takes the options of generate except -l, -t, -c, -w and --specials;
--words, --separator, --dictionary, --capitalise and --digit go with -w or
passphrase. Six built-in words give 78 bits; --digit adds log2(10 x words).

Exit status: 0 on success, also when the reader of the output stops early;
1 when a file cannot be read or written; 2 when an argument is wrong or
leaves no characters for a class the type needs.
</source>
        <translation>
Das Wörterbuch ist das des Fensters: zorvane.dic neben dem Programm, wenn
dort eines liegt, sonst $XDG_DATA_HOME/zorvane/zorvane.dic
(~/.local/share/zorvane/).

passphrase nimmt die Optionen von generate außer -l, -t, -c, -w und --specials;
--words, --separator, --dictionary, --capitalise und --digit gehören zu -w oder
passphrase. Sechs eingebaute Wörter ergeben 78 Bit; --digit fügt
log2(10 x Wörter) hinzu.

Exit-Status: 0 bei Erfolg, auch wenn der Leser der Ausgabe vorzeitig aufhört;
1, wenn eine Datei nicht gelesen oder geschrieben werden kann; 2, wenn ein
Argument falsch ist oder einer vom Typ gebrauchten Klasse keine Zeichen lässt.
</translation>
    </message>
    <message>
        <source>Values such as the type are read without regard to case. strength takes the options that shape a password, not %1.</source>
        <translation>Werte wie der Typ werden ohne Rücksicht auf Groß- und Kleinschreibung gelesen. strength nimmt die Optionen, die ein Passwort formen, nicht %1.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
</context>
<context>
    <name>zorvane::ui::ClipboardCountdown</name>
    <message>
        <source>Clipboard clears in %1 s</source>
        <translation>Zwischenablage wird in %1 s geleert</translation>
    </message>
    <message>
        <source>Clipboard cleared</source>
        <translation>Zwischenablage geleert</translation>
    </message>
</context>
<context>
    <name>zorvane::ui::DictionaryModel</name>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>This word holds characters that cannot be seen, so it is never put into a password</source>
        <translation>Dieses Wort enthält unsichtbare Zeichen und wird deshalb nie in ein Passwort übernommen</translation>
    </message>
</context>
<context>
    <name>zorvane::ui::HelpWindow</name>
    <message>
        <source>Zorvane - How to use</source>
        <translation>Zorvane - Anleitung</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Find in the guide</source>
        <translation>In der Anleitung suchen</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>Vorheriger Treffer</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Nächster Treffer</translation>
    </message>
    <message>
        <source>Close find bar</source>
        <translation>Suchleiste schließen</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Match %1 of %2</source>
        <translation>Treffer %1 von %2</translation>
    </message>
</context>
<context>
    <name>zorvane::ui::ListSaver</name>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Ordner nicht gefunden.
Bitte prüfen Sie, ob der richtige Ordnername angegeben wurde.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Text Document (*.txt)</source>
        <translation>Textdokument (*.txt)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Soll die Datei ersetzt werden?</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV-Datei (*.csv)</translation>
    </message>
</context>
<context>
    <name>zorvane::ui::OptionsPage</name>
    <message>
        <source>Any of %1, each once</source>
        <translation>Beliebige aus %1, jedes nur einmal</translation>
    </message>
    <message>
        <source>How long copied passwords stay on the clipboard, from %1 to %2 seconds</source>
        <translation>Wie lange kopierte Passwörter in der Zwischenablage bleiben, %1 bis %2 Sekunden</translation>
    </message>
</context>
<context>
    <name>zorvane::ui::PassphraseOptions</name>
    <message>
        <source>Not used: with Words only ticked on the Options page, each password is its words alone</source>
        <translation>Nicht verwendet: Mit „Nur Wörter“ auf der Seite Optionen besteht jedes Passwort nur aus seinen Wörtern</translation>
    </message>
</context>
<context>
    <name>zorvane::ui::PasswordListModel</name>
    <message>
        <source>Sr No</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
</context>
<context>
    <name>zorvane::ui::TfrmAbout</name>
    <message>
        <source>Version %1.%2</source>
        <translation>Version %1.%2</translation>
    </message>
</context>
<context>
    <name>zorvane::ui::TfrmDict</name>
    <message>
        <source>The dictionary file could not be read. It was moved to &quot;%1&quot; so that none of its words are lost !</source>
        <translation>Die Wörterbuchdatei konnte nicht gelesen werden. Sie wurde nach „%1“ verschoben, damit keines ihrer Wörter verloren geht!</translation>
    </message>
    <message>
        <source>%1

Close the dictionary manager without saving the dictionary ?</source>
        <translation>%1

Wörterbuchverwaltung schließen, ohne das Wörterbuch zu speichern?</translation>
    </message>
    <message>
        <source>There is no home folder for this user, so the dictionary cannot be saved !</source>
        <translation>Dieser Benutzer hat keinen persönlichen Ordner, daher kann das Wörterbuch nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>Part of the dictionary file could not be read. It was moved to &quot;%1&quot; so that none of its words are lost !</source>
        <translation>Ein Teil der Wörterbuchdatei konnte nicht gelesen werden. Sie wurde nach „%1“ verschoben, damit keines ihrer Wörter verloren geht!</translation>
    </message>
    <message>
        <source>Import Words</source>
        <translation>Wörter importieren</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Text Document (*.txt)</source>
        <translation>Textdokument (*.txt)</translation>
    </message>
    <message>
        <source>Words added: %1
Words skipped: %2</source>
        <translation>Hinzugefügte Wörter: %1
Übersprungene Wörter: %2</translation>
    </message>
    <message>
        <source>The file could not be read to its end. Only the words before that point were imported.</source>
        <translation>Die Datei konnte nicht bis zum Ende gelesen werden. Nur die Wörter davor wurden importiert.</translation>
    </message>
    <message>
        <source>Reading the words of %1…</source>
        <translation>Die Wörter aus %1 werden gelesen…</translation>
    </message>
</context>
<context>
    <name>zorvane::ui::TfrmMain</name>
    <message>
        <source>Dictionary is empty, please use dictionary manager to add words to dictionary !</source>
        <translation>Das Wörterbuch ist leer. Bitte fügen Sie mit der Wörterbuchverwaltung Wörter hinzu!</translation>
    </message>
    <message>
        <source>This list would take more than %1 GB of memory, please choose a smaller quantity, a shorter length or shorter dictionary words !</source>
        <translation>Diese Liste würde mehr als %1 GB Arbeitsspeicher belegen. Bitte wählen Sie eine kleinere Anzahl, eine geringere Länge oder kürzere Wörterbuchwörter!</translation>
    </message>
    <message>
        <source>There is no home folder for this user, so Zorvane has no place for a dictionary and works without one !</source>
        <translation>Dieser Benutzer hat keinen persönlichen Ordner. Zorvane hat daher keinen Platz für ein Wörterbuch und arbeitet ohne eines!</translation>
    </message>
    <message>
        <source>Every word of the dictionary holds characters that cannot be seen, please use dictionary manager to add words to dictionary !</source>
        <translation>Jedes Wort des Wörterbuchs enthält unsichtbare Zeichen. Bitte fügen Sie mit der Wörterbuchverwaltung Wörter hinzu!</translation>
    </message>
</context>
<context>
    <name>zorvane::ui::UpDown</name>
    <message>
        <source>Increase</source>
        <translation>Erhöhen</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Verringern</translation>
    </message>
</context>
<context>
    <name>zorvane::ui::WordFileRead</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
