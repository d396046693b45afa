<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>BoxRoles</name>
    <message>
        <source>Tens of the move distance</source>
        <translation>Tientallen van de verplaatsing</translation>
    </message>
    <message>
        <source>Units of the move distance</source>
        <translation>Eenheden van de verplaatsing</translation>
    </message>
    <message>
        <source>Tens up</source>
        <translation>Tientallen omhoog</translation>
    </message>
    <message>
        <source>Tens down</source>
        <translation>Tientallen omlaag</translation>
    </message>
    <message>
        <source>Units up</source>
        <translation>Eenheden omhoog</translation>
    </message>
    <message>
        <source>Units down</source>
        <translation>Eenheden omlaag</translation>
    </message>
    <message>
        <source>Coil switch %1</source>
        <translation>Spoelschakelaar %1</translation>
    </message>
    <message>
        <source>Direction switch</source>
        <translation>Draairichtingschakelaar</translation>
    </message>
    <message>
        <source>Open: forward, closed: backward</source>
        <translation>Open: vooruit, gesloten: achteruit</translation>
    </message>
    <message>
        <source>Full/half step switch</source>
        <translation>Schakelaar hele/halve stap</translation>
    </message>
    <message>
        <source>Open: half step, closed: full step</source>
        <translation>Open: halve stap, gesloten: hele stap</translation>
    </message>
    <message>
        <source>Lamp switch</source>
        <translation>Lampschakelaar</translation>
    </message>
    <message>
        <source>Pulse push button</source>
        <translation>Pulsdrukknop</translation>
    </message>
    <message>
        <source>One step per press</source>
        <translation>Eén stap per druk</translation>
    </message>
    <message>
        <source>Oscillator run switch</source>
        <translation>Aan/uit-schakelaar van de oscillator</translation>
    </message>
    <message>
        <source>Closed: the oscillator runs</source>
        <translation>Gesloten: de oscillator loopt</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Starts or stops a move</source>
        <translation>Start of stopt een verplaatsing</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Lamp</translation>
    </message>
    <message>
        <source>up</source>
        <translation>omhoog</translation>
    </message>
    <message>
        <source>up-right</source>
        <translation>rechtsboven</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>down-right</source>
        <translation>rechtsonder</translation>
    </message>
    <message>
        <source>down</source>
        <translation>omlaag</translation>
    </message>
    <message>
        <source>down-left</source>
        <translation>linksonder</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>up-left</source>
        <translation>linksboven</translation>
    </message>
    <message>
        <source>rotor pointing %1, position %2 of %3</source>
        <translation>rotor wijst %1, stand %2 van %3</translation>
    </message>
    <message>
        <source>rotor</source>
        <translation>rotor</translation>
    </message>
    <message>
        <source>lamp on</source>
        <translation>lamp aan</translation>
    </message>
    <message>
        <source>lamp off</source>
        <translation>lamp uit</translation>
    </message>
</context>
<context>
    <name>CoilSignalsView</name>
    <message>
        <source>Timing diagram</source>
        <translation>Tijddiagram</translation>
    </message>
</context>
<context>
    <name>CoilSignalsWindow</name>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-afbeelding (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-tekening (*.svg)</translation>
    </message>
    <message>
        <source>Coil Signals</source>
        <translation>Spoelsignalen</translation>
    </message>
    <message>
        <source>&amp;Diagram</source>
        <translation>&amp;Diagram</translation>
    </message>
    <message>
        <source>&amp;Save as...</source>
        <translation>&amp;Opslaan als...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>No steps yet</source>
        <translation>Nog geen stappen</translation>
    </message>
</context>
<context>
    <name>Scenes</name>
    <message>
        <source>Switches (&amp;Uni Polair)</source>
        <translation>Schakelaars (&amp;unipolair)</translation>
    </message>
    <message>
        <source>Stepper Motor, Unipolar </source>
        <translation>Stappenmotor, unipolair </translation>
    </message>
    <message>
        <source>The current in the Unipolar Stepping Motor goes only through one or two of the coils. Half of the motor windings are not used. The advantage is a very simple driver; it can be controlled by four outputs of a PLC.</source>
        <translation>In de unipolaire stappenmotor loopt de stroom alleen door één of twee van de spoelen. De helft van de motorwikkelingen wordt niet gebruikt. Het voordeel is een heel eenvoudige aansturing: vier uitgangen van een PLC zijn genoeg.</translation>
    </message>
    <message>
        <source>Disadvantages are the low performance. The motor in this demo is the most elementary stepping motor in the world.</source>
        <translation>Het nadeel is het lage vermogen. De motor in deze demo is de eenvoudigste stappenmotor ter wereld.</translation>
    </message>
    <message>
        <source>You can make it by placing four little electromagnets around a compass.</source>
        <translation>Je kunt hem zelf maken door vier kleine elektromagneten rond een kompas te zetten.</translation>
    </message>
    <message>
        <source>The lamp is only for checking if the 12 Volt is present...</source>
        <translation>De lamp dient alleen om te controleren of de 12 volt aanwezig is...</translation>
    </message>
    <message>
        <source>Switches (&amp;Bi Polair)</source>
        <translation>Schakelaars (&amp;bipolair)</translation>
    </message>
    <message>
        <source>Stepper Motor, Bipolar </source>
        <translation>Stappenmotor, bipolair </translation>
    </message>
    <message>
        <source>All present day stepping motors are Bipolar. The current in the coil does not go only in one direction as with the unipolar motor, but the current in the coil changes direction.</source>
        <translation>Alle hedendaagse stappenmotoren zijn bipolair. De stroom in een spoel loopt niet, zoals bij de unipolaire motor, steeds in dezelfde richting, maar wisselt van richting.</translation>
    </message>
    <message>
        <source>With this method all of the coils can be energized and then they pull or push the magnet from the rotor. This makes the Bipolar stepping motor more powerful then the unipolar.</source>
        <translation>Zo kunnen alle spoelen tegelijk bekrachtigd worden; ze trekken dan aan de magneet van de rotor of duwen ertegen. Daardoor is de bipolaire stappenmotor sterker dan de unipolaire.</translation>
    </message>
    <message>
        <source>Switching the windings on and off by hand is not so easy anymore. In this demo it is already very difficult to rotate the rotor.</source>
        <translation>De wikkelingen met de hand in- en uitschakelen is niet zo eenvoudig meer. In deze demo is het al heel lastig om de rotor te laten draaien.</translation>
    </message>
    <message>
        <source>However, with the modern electronics, controlling a stepping motor is an easy job. The sequence for one turn is: 1,3,1,2,3,4,2,1,4,1</source>
        <translation>Met moderne elektronica is het aansturen van een stappenmotor echter eenvoudig. De volgorde voor één omwenteling is: 1,3,1,2,3,4,2,1,4,1</translation>
    </message>
    <message>
        <source>&amp;Translator</source>
        <translation>&amp;Translator</translation>
    </message>
    <message>
        <source>Translator Demonstration </source>
        <translation>Translatordemonstratie </translation>
    </message>
    <message>
        <source>The translator &quot;translates&quot; the incoming pulses in the four signals for the stepping motor.</source>
        <translation>De translator &quot;vertaalt&quot; de binnenkomende pulsen in de vier signalen voor de stappenmotor.</translation>
    </message>
    <message>
        <source>In general it contains also the power section. Many translators can not run only in full or half step, but also in Microstep.</source>
        <translation>Meestal bevat hij ook het vermogensdeel. Veel translators kunnen niet alleen in hele of halve stap werken, maar ook in microstap.</translation>
    </message>
    <message>
        <source>In Microstep Mode the current in the coils is not switched on and off, but it follows a sine wave. Though one winding there is a sine and through the other a cosine.</source>
        <translation>In microstap wordt de stroom in de spoelen niet in- en uitgeschakeld, maar volgt hij een sinus. Door de ene wikkeling loopt een sinus en door de andere een cosinus.</translation>
    </message>
    <message>
        <source>This gives a very smooth running of the motor. In this Demo there is only full and half step and an input to change the direction of the motor. Press the push button to make a step.</source>
        <translation>Daardoor loopt de motor heel soepel. Deze demo kent alleen hele en halve stap en een ingang om de draairichting van de motor te veranderen. Druk op de drukknop om een stap te maken.</translation>
    </message>
    <message>
        <source>&amp;Oscillator</source>
        <translation>&amp;Oscillator</translation>
    </message>
    <message>
        <source>Oscillator Demonstration </source>
        <translation>Oscillatordemonstratie </translation>
    </message>
    <message>
        <source>An oscillator generates the pulses for a translator. You can change the speed and the direction.When the speed is high, the oscillator does also the acceleration and deceleration. Due too the inertia of the system a stepping motor can not start at high speed. </source>
        <translation>Een oscillator maakt de pulsen voor een translator. Je kunt de snelheid en de draairichting veranderen. Bij een hoge snelheid zorgt de oscillator ook voor het optrekken en afremmen. Door de traagheid van het systeem kan een stappenmotor niet op hoge snelheid starten. </translation>
    </message>
    <message>
        <source>It starts at the base speed then it accelerates to the high speed and when it has to stop, it decelerates to the base speed and then it stops. Play with the three switches to control the oscillator.</source>
        <translation>Hij start op de basissnelheid, versnelt dan tot de hoge snelheid en remt, als hij moet stoppen, eerst af tot de basissnelheid en stopt dan. Speel met de drie schakelaars om de oscillator te bedienen.</translation>
    </message>
    <message>
        <source>&amp;Indexer</source>
        <translation>&amp;Indexer</translation>
    </message>
    <message>
        <source>Indexer Demonstration </source>
        <translation>Indexerdemonstratie </translation>
    </message>
    <message>
        <source>For positioning control we need an exact number of pulses. This can be done with an indexer. Also the ramping is done automatically.</source>
        <translation>Om te positioneren is een exact aantal pulsen nodig. Dat kan met een indexer. Ook het optrekken en afremmen gaat dan automatisch.</translation>
    </message>
    <message>
        <source>An indexer, that can only make one single move like this one in the demo, is rare to be found anymore.</source>
        <translation>Een indexer die maar één verplaatsing kan maken, zoals die in deze demo, kom je nog maar zelden tegen.</translation>
    </message>
    <message>
        <source>Now we have the &quot;Motion Controller&quot;, which can not only go to many positions, but it can also react on inputs and switch on and off outputs. Use the BCD switches to set the move distance.</source>
        <translation>Nu is er de &quot;Motion Controller&quot;, die niet alleen naar veel posities kan gaan, maar ook op ingangen kan reageren en uitgangen kan in- en uitschakelen. Stel met de BCD-schakelaars de verplaatsing in.</translation>
    </message>
</context>
<context>
    <name>SignalHistory</name>
    <message>
        <source>Rotor</source>
        <translation>Rotor</translation>
    </message>
    <message>
        <source>Pos</source>
        <translation>Pos</translation>
    </message>
    <message>
        <source>Step %1: %2</source>
        <translation>Stap %1: %2</translation>
    </message>
    <message>
        <source> (refused: the rotor did not follow)</source>
        <translation> (geweigerd: de rotor volgde niet)</translation>
    </message>
    <message>
        <source> (software limit: the rotor picture did not follow)</source>
        <translation> (softwarelimiet: de rotorafbeelding volgde niet)</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About this Program</source>
        <translation>Over dit programma</translation>
    </message>
    <message>
        <source>     &amp;Close</source>
        <translation>     &amp;Sluiten</translation>
    </message>
</context>
<context>
    <name>TStepperMotorForm</name>
    <message>
        <source>Resource %1 not found</source>
        <translation>Hulpbron %1 niet gevonden</translation>
    </message>
    <message>
        <source>You want to exit this program?</source>
        <translation>Wil je dit programma afsluiten?</translation>
    </message>
    <message>
        <source>Exit this program</source>
        <translation>Programma afsluiten</translation>
    </message>
    <message>
        <source>Change direction to continue</source>
        <translation>Verander de draairichting om verder te gaan</translation>
    </message>
    <message>
        <source>Software Limit reached</source>
        <translation>Softwarelimiet bereikt</translation>
    </message>
    <message>
        <source>You have to set a move distance before trying to move.</source>
        <translation>Stel eerst een verplaatsing in voordat je de motor laat bewegen.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>The maximum positive position was reached. The motor can not go <byte value="xd"/>
further. Please change the direction tomove back.</source>
        <translation>De hoogste positieve positie is bereikt. De motor kan niet <byte value="xd"/>
verder. Verander de draairichting om terug te gaan.</translation>
    </message>
    <message>
        <source>Software Limit </source>
        <translation>Softwarelimiet </translation>
    </message>
    <message>
        <source>The maximum negative position was reached. The motor can not go <byte value="xd"/>
further. Please change the direction to move back.</source>
        <translation>De laagste negatieve positie is bereikt. De motor kan niet <byte value="xd"/>
verder. Verander de draairichting om terug te gaan.</translation>
    </message>
    <message>
        <source>Rotor</source>
        <translation>Rotor</translation>
    </message>
    <message>
        <source>Position Readout</source>
        <translation>Positie-uitlezing</translation>
    </message>
    <message>
        <source>Set Move Distance</source>
        <translation>Verplaatsing instellen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Demonstration</source>
        <translation>&amp;Demonstratie</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>A&amp;fdrukken</translation>
    </message>
    <message>
        <source>&amp;Save as BMP</source>
        <translation>&amp;Opslaan als BMP</translation>
    </message>
    <message>
        <source>&amp;Print Demo</source>
        <translation>&amp;Demo afdrukken</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhoud</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>In&amp;dex</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>Version 1.1</source>
        <translation>Versie 1.1</translation>
    </message>
    <message>
        <source>Stepper Motor<byte value="xd"/>
Demonstration Program</source>
        <translation>Stappenmotor<byte value="xd"/>
Demonstratieprogramma</translation>
    </message>
    <message>
        <source>All (*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)</source>
        <translation>Alle (*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)</translation>
    </message>
    <message>
        <source>JPEG Image File (*.jpg)</source>
        <translation>JPEG-afbeelding (*.jpg)</translation>
    </message>
    <message>
        <source>JPEG Image File (*.jpeg)</source>
        <translation>JPEG-afbeelding (*.jpeg)</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Bitmaps (*.bmp)</translation>
    </message>
    <message>
        <source>Icons (*.ico)</source>
        <translation>Pictogrammen (*.ico)</translation>
    </message>
    <message>
        <source>Enhanced Metafiles (*.emf)</source>
        <translation>Enhanced Metafiles (*.emf)</translation>
    </message>
    <message>
        <source>Metafiles (*.wmf)</source>
        <translation>Metafiles (*.wmf)</translation>
    </message>
    <message>
        <source>Coil &amp;signals</source>
        <translation>Spoel&amp;signalen</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>The help, print and SVG module could not be loaded: %1</source>
        <translation>De module voor help, afdrukken en SVG kon niet worden geladen: %1</translation>
    </message>
    <message>
        <source>%1 has no entry point</source>
        <translation>%1 heeft geen ingangspunt</translation>
    </message>
    <message>
        <source>%1 was not found in %2</source>
        <translation>%1 is niet gevonden in %2</translation>
    </message>
    <message>
        <source>no printer is set up on this computer</source>
        <translation>er is op deze computer geen printer ingesteld</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; is not available</source>
        <translation>de printer &quot;%1&quot; is niet beschikbaar</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; did not accept the job</source>
        <translation>de printer &quot;%1&quot; heeft de opdracht niet aangenomen</translation>
    </message>
    <message>
        <source>Printing failed: %1</source>
        <translation>Afdrukken mislukt: %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Kan bestand %1 niet aanmaken</translation>
    </message>
    <message>
        <source>Cannot write the file %1</source>
        <translation>Kan bestand %1 niet schrijven</translation>
    </message>
</context>
<context>
    <name>platform::HelpViewer</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhoud</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>In&amp;dex</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>D&amp;oorzoeken</translation>
    </message>
    <message>
        <source>&amp;Type the word you are looking for:</source>
        <translation>&amp;Typ het woord dat je zoekt:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vooruit</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Begin</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Normal size</source>
        <translation>Normale grootte</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Afdrukken…</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Zoeken:</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Next (Return)</source>
        <translation>Volgende (Enter)</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Previous (Shift+Return)</source>
        <translation>Vorige (Shift+Enter)</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Hoofdlettergevoelig</translation>
    </message>
    <message>
        <source>Close the find bar (Escape)</source>
        <translation>Zoekbalk sluiten (Esc)</translation>
    </message>
    <message>
        <source>Preparing the search…</source>
        <translation>Zoeken wordt voorbereid…</translation>
    </message>
    <message>
        <source>No topic contains “%1”.</source>
        <translation>Geen onderwerp bevat “%1”.</translation>
    </message>
    <message>
        <source>%1 – Help</source>
        <translation>%1 – Help</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; was not found.</source>
        <translation>Het helpbestand &quot;%1&quot; is niet gevonden.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; cannot be opened: there is no writable cache folder for the viewer.</source>
        <translation>Het helpbestand &quot;%1&quot; kan niet worden geopend: er is geen beschrijfbare cachemap voor de viewer.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; cannot be opened. %2</source>
        <translation>Het helpbestand &quot;%1&quot; kan niet worden geopend. %2</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; has no topic for help context %2.</source>
        <translation>Het helpbestand &quot;%1&quot; heeft geen onderwerp voor helpcontext %2.</translation>
    </message>
    <message>
        <source>The help macro &quot;%1&quot; is not known.</source>
        <translation>De helpmacro &quot;%1&quot; is onbekend.</translation>
    </message>
    <message>
        <source>“%1” not found</source>
        <translation>“%1” niet gevonden</translation>
    </message>
    <message>
        <source>No index entry contains “%1”. Try the Search tab to look through the text of every topic.</source>
        <translation>Geen indexterm bevat “%1”. Probeer het tabblad Doorzoeken om in de tekst van alle onderwerpen te zoeken.</translation>
    </message>
</context>
</TS>
