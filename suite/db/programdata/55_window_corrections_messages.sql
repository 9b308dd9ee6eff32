-- Messages of the main window's value checks, the help viewer and the
-- progress windows.
INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (83000,
  'Valore fuori dai limiti ammessi',
  'Value outside the allowed range',
  'Valor fuera del intervalo admitido',
  'Valeur hors de la plage admise',
  'Wert außerhalb des zulässigen Bereichs',
  'Valor fora do intervalo admitido');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (83001,
  'Data non valida',
  'Not a valid date',
  'Fecha no válida',
  'Date non valide',
  'Kein gültiges Datum',
  'Data inválida');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (83002,
  'Cancella la data',
  'Clear the date',
  'Borrar la fecha',
  'Effacer la date',
  'Datum löschen',
  'Apagar a data');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (83003,
  'Avvio del programma…',
  'Starting the program…',
  'Iniciando el programa…',
  'Démarrage du programme…',
  'Programm wird gestartet…',
  'A iniciar o programa…');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (83004,
  'Apertura del catalogo…',
  'Opening the catalog…',
  'Abriendo el catálogo…',
  'Ouverture du catalogue…',
  'Katalog wird geöffnet…',
  'A abrir o catálogo…');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (83005,
  'Indietro',
  'Back',
  'Atrás',
  'Précédent',
  'Zurück',
  'Anterior');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (83006,
  'Avanti',
  'Forward',
  'Adelante',
  'Suivant',
  'Vorwärts',
  'Seguinte');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (83007,
  'Apri nel browser',
  'Open in the browser',
  'Abrir en el navegador',
  'Ouvrir dans le navigateur',
  'Im Browser öffnen',
  'Abrir no navegador');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (83008,
  'Pagina della guida non trovata:',
  'Help page not found:',
  'Página de ayuda no encontrada:',
  'Page d''aide introuvable :',
  'Hilfeseite nicht gefunden:',
  'Página de ajuda não encontrada:');
