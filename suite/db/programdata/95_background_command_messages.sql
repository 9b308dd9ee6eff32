-- Captions of the progress window of long commands run off the window's
-- thread, and what a cancel says.
INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (98050,
  'Calcolo del progetto…',
  'Calculating the project…',
  'Calculando el proyecto…',
  'Calcul du projet…',
  'Projekt wird berechnet…',
  'A calcular o projeto…');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (98051,
  'Assegnazione dei circuiti ai rotoli…',
  'Assigning the circuits to pipe rolls…',
  'Asignando los circuitos a los rollos…',
  'Affectation des circuits aux couronnes…',
  'Kreise werden den Rohrrollen zugeordnet…',
  'A atribuir os circuitos aos rolos…');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (98052,
  'Scrittura della relazione tecnica…',
  'Writing the technical report…',
  'Redactando la memoria técnica…',
  'Rédaction de la note technique…',
  'Technischer Bericht wird geschrieben…',
  'A escrever a memória descritiva…');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (98053,
  'Creazione del documento…',
  'Creating the document…',
  'Creando el documento…',
  'Création du document…',
  'Dokument wird erstellt…',
  'A criar o documento…');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (98054,
  'Attendere…',
  'Please wait…',
  'Espere…',
  'Veuillez patienter…',
  'Bitte warten…',
  'Aguarde…');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (98055,
  'Annullamento in corso…',
  'Cancelling…',
  'Cancelando…',
  'Annulation…',
  'Wird abgebrochen…',
  'A cancelar…');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (98056,
  'Comando annullato: il progetto è rimasto com''era.',
  'Command cancelled: the project is as it was before.',
  'Orden cancelada: el proyecto queda como estaba.',
  'Commande annulée : le projet est resté tel quel.',
  'Befehl abgebrochen: das Projekt ist unverändert.',
  'Comando cancelado: o projeto ficou como estava.');
